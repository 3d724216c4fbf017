#include "UiFixture.h"

#include "engine/ui/Text.h"

using namespace engine;

class TextTest : public UiTest {
protected:
    // Each call makes a canvas of its own, so several texts in one test do not affect each other.
    Text& MakeText(const std::string& content, glm::vec2 size, int fontSize = 20) {
        auto& canvas = MakeCanvas("HUD");
        auto& text = GameObject::Create("Label", &canvas.transform()).AddComponent<Text>();
        text.rectTransform().SetSizeDelta(size);
        text.SetFontSize(fontSize);
        text.SetText(content);
        return text;
    }
};

// The approximate rasterizer: Latin half an em, wide characters one em.
TEST_F(TextTest, WrapsAtSpacesBetweenWideCharactersAndAtLineFeeds) {
    auto& latin = MakeText("score time bonus", {110, 100});
    // "score time" is ten characters, 100 of the 110 units; adding " bonus" would need 160.
    EXPECT_EQ(latin.Lines(), (std::vector<std::string>{"score time", "bonus"}));

    auto& japanese = MakeText("ゴーストを倒せ", {60, 100});
    EXPECT_EQ(japanese.Lines(), (std::vector<std::string>{"ゴース", "トを倒", "せ"}));

    auto& feeds = MakeText("a\nb\n\nc", {500, 100});
    EXPECT_EQ(feeds.Lines(), (std::vector<std::string>{"a", "b", "", "c"}));

    auto& longWord = MakeText("abcdefghij", {40, 100});
    // There is no space to break at, so the word itself is cut after 40 / 10 = 4 letters.
    EXPECT_EQ(longWord.Lines(), (std::vector<std::string>{"abcd", "efgh", "ij"}));
    longWord.SetWrap(false);
    EXPECT_EQ(longWord.Lines(), (std::vector<std::string>{"abcdefghij"}));
}

// Japanese and Chinese never begin a line with a stop, a closing bracket or a small kana, nor end
// one with an opening bracket: the mark goes with its neighbour to the next line.
TEST_F(TextTest, WrapKeepsPunctuationWithItsNeighbour) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"目指そう！", 80, {"目指そ", "う！"}},
        {"減るよ。", 60, {"減る", "よ。"}},
        {"多少?", 40, {"多", "少?"}},
        {"ちょっと", 60, {"ちょっ", "と"}},
        {"あ「い」", 60, {"あ", "「い」"}},
        {"#ab #ゴー", 80, {"#ab", "#ゴー"}},  // a tag's mark stays with the tag
        {"あい 。", 40, {"あい", "。"}},  // after a space the mark is a piece of its own
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeText(c.text, {c.width, 100}).Lines(), c.lines) << c.text;
}

TEST_F(TextTest, LinesAreAlignedQuadsWithTheirUpperCornersFirst) {
    auto& text = MakeText("ab\nabcd", {200, 100});
    text.SetAlignment(Text::Alignment::MiddleRight);
    const UIMesh& mesh = text.BuildMesh();
    ASSERT_EQ(mesh.QuadCount(), 2u);
    // Right-aligned: both lines end at the rectangle's right edge (x = 100).
    EXPECT_NEAR(mesh.vertices[1].position.x, 100.0f, 1e-3f);
    // Each line is one quad of four vertices, so the second line starts at index 4.
    EXPECT_NEAR(mesh.vertices[5].position.x, 100.0f, 1e-3f);
    EXPECT_NEAR(mesh.vertices[4].position.x, 60.0f, 1e-3f);  // "abcd" is 40 wide
    EXPECT_GT(mesh.vertices[0].position.y, mesh.vertices[3].position.y);
    // Middle: the block of two 25-unit lines is centred on y = 0.
    EXPECT_NEAR(mesh.vertices[0].position.y, 25.0f, 1.0f);

    text.SetColor({1.0f, 0.0f, 0.0f, 0.5f});
    // Half alpha is 127.5 of 255 and rounds up to 128.
    EXPECT_EQ(text.BuildMesh().vertices[0].color, Color32(255, 0, 0, 128));
}

TEST_F(TextTest, MalformedUtf8ReadsAsReplacementCharacters) {
    std::string broken = "ok\xE3\x81";  // a cut-off three-byte character
    // Index 2 is the first byte after "ok", where the damaged character begins.
    std::size_t i = 2;
    EXPECT_EQ(NextCodePoint(broken, i), U'\uFFFD');
    auto& text = MakeText(broken, {500, 100});
    EXPECT_EQ(text.Lines().size(), 1u);
}
