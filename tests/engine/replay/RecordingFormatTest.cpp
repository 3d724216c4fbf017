// A recording's text reads back exactly, and a file that is not whole is refused with one line.
#include <gtest/gtest.h>

#include <string>

#include "engine/replay/RecordingFormat.h"

namespace {

// Builds a recording of nine frames in which two have input, so most frame numbers have no entry.
// Between them the two entries use every kind of frame item checked below. The refusal test edits
// the text written from this sample by searching for "450 800" and "end 9 ", so a change to the
// screen size or the frame count here must be made there too.
engine::Recording Sample() {
    engine::Recording recording;
    recording.version = "1.2.3";
    // The largest 64-bit unsigned value: a seed that passed through a signed integer or a double
    // on its way would not come back equal.
    recording.seed = 18446744073709551615ULL;
    // A space in a key, a percent sign, a line break and an empty value must all survive in a text
    // that is itself divided by spaces and lines.
    recording.settings = {{"Of04IDshvxGCHGn1", "q+/A=="}, {"with space", "100% a\nb"}, {"empty", ""}};
    recording.tags = {{"session", "autoplay"}};
    recording.markFrame = 3;
    recording.frameCount = 9;
    engine::RecordedFrame first;
    first.frame = 1;
    first.screenSize = glm::ivec2(450, 800);
    // 799.99994f is the float just below 800, so a writer that rounds to a few decimals would
    // change it.
    first.pointer = engine::PointerSample{true, {0.1f, 799.99994f}, false};
    engine::RecordedFrame lift;
    lift.frame = 4;
    lift.deltaSeconds = 1.0 / 3.0;
    lift.pointer = engine::PointerSample{false, {12.5f, -3.0f}, true};
    lift.commands = {engine::Command::Back, engine::Command::Right};
    lift.focused = false;
    lift.dialogAnswers = {true, false};
    recording.frames = {first, lift};
    return recording;
}

TEST(RecordingFormat, ReadsBackWhatItWrote) {
    const engine::Recording written = Sample();
    engine::ParsedRecording parsed = engine::ParseRecording(engine::WriteRecording(written));
    ASSERT_TRUE(parsed.recording) << parsed.error;
    const engine::Recording& read = *parsed.recording;
    EXPECT_EQ(read.version, written.version);
    EXPECT_EQ(read.seed, written.seed);
    EXPECT_EQ(read.settings, written.settings);
    EXPECT_EQ(read.tags, written.tags);
    EXPECT_EQ(read.markFrame, 3u);
    EXPECT_EQ(read.frameCount, 9u);
    ASSERT_EQ(read.frames.size(), 2u);
    EXPECT_EQ(read.frames[0].screenSize, glm::ivec2(450, 800));
    EXPECT_EQ(read.frames[0].pointer->position, glm::vec2(0.1f, 799.99994f));  // bit for bit
    EXPECT_TRUE(read.frames[0].pointer->down);
    EXPECT_EQ(*read.frames[1].deltaSeconds, 1.0 / 3.0);
    EXPECT_TRUE(read.frames[1].pointer->cancelled);
    EXPECT_EQ(read.frames[1].commands, (std::vector<engine::Command>{engine::Command::Back, engine::Command::Right}));
    EXPECT_EQ(read.frames[1].focused, false);
    EXPECT_EQ(read.frames[0].focused, std::nullopt);
    EXPECT_EQ(read.frames[1].dialogAnswers, (std::vector<bool>{true, false}));
    // Find takes a frame number, not an index: frame 4 is the second entry, and frame 2, which had
    // no input, gives null.
    EXPECT_EQ(read.Find(4), &read.frames[1]);
    EXPECT_EQ(read.Find(2), nullptr);
    // One line a frame with input; CRLF line ends read the same.
    std::string text = engine::WriteRecording(written);
    // Pins the order of the items within a line and the shortest decimals that still read back
    // exactly: 1.0 / 3.0 takes sixteen digits, -3.0f just "-3".
    EXPECT_NE(text.find("\n4 dt 0.3333333333333333 cancel 12.5 -3 key back key right focus out dialog yes dialog no\n"), std::string::npos) << text;
    std::string crlf;
    // Each line gains a byte here, yet the check in the end line still has to match.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_TRUE(engine::ParseRecording(crlf).recording);
}

TEST(RecordingFormat, RefusesWhatIsNotWholeWithOneLine) {
    const std::string good = engine::WriteRecording(Sample());
    // Edits a fresh copy at the first match. The searched text must occur in the sample, since
    // replace throws std::out_of_range when find returns npos.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::size_t endLine = good.rfind("end ");
    struct Case { std::string text; std::string error; };
    // 451 is as well formed as 450, so only the check can tell that case apart. With "end 3 " the
    // sample's frame 4 lies past the count, and the message must name that frame rather than a
    // failed check.
    const std::vector<Case> cases{
        {"", "the recording is empty"},
        {"hello\n", "not a Vellomir recording"},
        {good.substr(0, endLine), "truncated: it stops at line"},
        {good.substr(0, endLine / 2), "truncated"},
        {replaced("450 800", "451 800"), "damaged: its check does not match"},
        {replaced("end 9 ", "end 3 "), "frame 4 lies beyond the end (3 frames)"},
        {good + "5 down 1 1\n", "text after the end line"},
        {replaced("end 9 check", "end 9 sum"), "a malformed end line"},
    };
    for (const Case& c : cases) {
        engine::ParsedRecording parsed = engine::ParseRecording(c.text);
        EXPECT_FALSE(parsed.recording) << c.error;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << "got: " << parsed.error;
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    }
}

TEST(RecordingFormat, RefusesBadFrameLinesEvenWithAGoodCheck) {
    // Lines a writer never makes fail at their own line, before any end line is looked for.
    struct Case { std::string line; std::string error; };
    // Apart from the first case, which needs two lines to get the order wrong, one line is enough:
    // "down 1" lacks its second coordinate, and a bare "3" names a frame but gives it nothing.
    const std::vector<Case> cases{
        {"3 down 1 1\n2 down 1 1\n", "frame 2 comes after frame 3"},
        {"3 jump 1\n", "an unknown or incomplete item \"jump\""},
        {"3 down 1\n", "incomplete item \"down\""},
        {"3 size 0 10\n", "a bad screen size"},
        {"3 dt -1\n", "a bad frame duration"},
        {"3 key tab\n", "an unknown or incomplete item \"key\""},
        {"3 focus in focus out\n", "two focus items"},
        {"3\n", "a frame line without input"},
        {"x 1\n", "an unknown line \"x\""},
    };
    for (const Case& c : cases) {
        // The text has no end line, so it would be refused whatever the frame line said. Only the
        // message shows that the bad line itself was noticed, which is why the test compares that.
        engine::ParsedRecording parsed = engine::ParseRecording("vellomir-recording 1\nversion 1\nseed 0\n" + c.line);
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.line << " got: " << parsed.error;
    }
}

}  // namespace
