// Sharing: what each target is handed, the URI escaping of the Line text, the configured links and
// tags by language, the picture written under one name on every share, screenshots at the end of
// the frame, and the share sheet's picture saving with its answers when the folder will not do.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/runtime/Runtime.h"
#include "game/base/TextFormat.h"
#include "game/services/LocalShareService.h"
#include "game/services/PicturesFolder.h"
#include "game/services/Production.h"
#include "game/services/SNSCoopManager.h"
#include "game/services/ShareConfig.h"
#include "game/services/ShareSheetActions.h"

namespace vellomir {
namespace {

using SNSApp = SNSCoopManager::SNSApp;

// Reads the file in binary so the bytes arrive unchanged. A file that does not open gives an empty
// vector, which then fails the comparison with the expected bytes.
std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SharePost, EachTargetGetsItsTextLinkAndPicture) {
    // No file is created at this path: Compose is only handed the name and passes it on or leaves
    // it out.
    const std::filesystem::path picture = "/data/SS_VLMR.png";
    struct Case {
        SNSApp app;
        std::string text, link;
        bool hasPicture;
    };
    // Message, links and tags are joined with line breaks, and each target takes its share.
    // Twitter and Chooser get all three, Mail leaves out the tags, Facebook and Instagram take the
    // picture alone. Twitter also gets the links separately. Line's text is escaped: in "Best
    // Score:7" the space becomes %20 and the colon %3A, and the line break after it %0A.
    const Case cases[] = {
        {SNSApp::Twitter, "Best Score:7\nA\nB\n#T #U", "A\nB", true},
        {SNSApp::Facebook, "", "", true},
        {SNSApp::Line, "Best%20Score%3A7%0AA%0AB", "", false},
        {SNSApp::Instagram, "", "", true},
        {SNSApp::Mail, "Best Score:7\nA\nB", "", true},
        {SNSApp::Chooser, "Best Score:7\nA\nB\n#T #U", "", true},
    };
    for (const Case& c : cases) {
        const SNSCoopManager::Post post = SNSCoopManager::Compose(c.app, "Best Score:7", "A\nB", "#T #U", picture);
        EXPECT_EQ(post.text, c.text) << static_cast<int>(c.app);
        EXPECT_EQ(post.link, c.link) << static_cast<int>(c.app);
        EXPECT_EQ(post.picture, c.hasPicture ? picture : std::filesystem::path()) << static_cast<int>(c.app);
    }
}

// Letters, digits and - _ . ~ stay as they are; every other byte becomes a percent sign with two
// uppercase hex digits. Escaping goes by byte, not by character, so ü gives two escapes (%C3%BC)
// and ↓ three.
TEST(SharePost, LineEscapesTheWholeTextWithTheLinksAndEveryByteOfUtf8) {
    EXPECT_EQ(SNSCoopManager::EscapeUriData("aZ09-_.~ /:?&=#%+ü↓"), "aZ09-_.~%20%2F%3A%3F%26%3D%23%25%2B%C3%BC%E2%86%93");
    // The links are escaped along with the message, so their own ? and = cannot be taken for parts
    // of an address that carries the text. The tag does not appear in the result.
    const SNSCoopManager::Post line =
        SNSCoopManager::Compose(SNSApp::Line, "ベスト", "https://a.example/x?id=1\nhttps://b.example", "#tag", "/p.png");
    EXPECT_EQ(line.text, "%E3%83%99%E3%82%B9%E3%83%88%0Ahttps%3A%2F%2Fa.example%2Fx%3Fid%3D1%0Ahttps%3A%2F%2Fb.example");
    EXPECT_TRUE(line.picture.empty());
}

TEST(ShareTexts, LanguageSevenReadsEnglishAndTheTagLineHasItsJapaneseForm) {
    // The key's type is deduced from the list, so functions added here must share one signature.
    for (int language : {7, -1, 4})
        for (auto key : {Production::SNS_MESSAGE_FORMAT, Production::TWITTER_TAG, Production::LABEL_SHARE, Production::SHEET_SAVED,
                         Production::SHEET_FOLDER_MISSING, Production::SHEET_PICTURE_KEPT})
            EXPECT_EQ(key(language), key(1)) << language;
    EXPECT_EQ(Production::SNS_RECORD_NAMES(7), Production::SNS_RECORD_NAMES(1));
    const std::string_view english = Production::TWITTER_TAG(1), japanese = Production::TWITTER_TAG(0);
    EXPECT_EQ(english, "@vellomir_game #VLMR #Vellomir #VellomirWorks #ghost #game #light #action #gamedev #indiegame #SDL2");
    EXPECT_EQ(japanese, "@vellomir_game #VLMR #ヴェロミア #ヴェロミアワークス #ゴースト #ゲーム #ライト #アクション #gamedev #indiegame #SDL2");
    const std::string_view links = Production::APP_URL();
    // This must stop the test: without a line break, npos + 1 wraps to 0 and the last check would
    // look at the first link again.
    ASSERT_NE(links.find('\n'), std::string_view::npos);
    EXPECT_EQ(links.substr(0, 8), "https://");
    EXPECT_EQ(links.substr(links.find('\n') + 1, 8), "https://");
}

TEST(ShareTexts, AConfigurationWithAPartMissingIsRefusedByName) {
    std::string fault;
    // Valid JSON, but an array where an object with named parts is needed.
    EXPECT_FALSE(ParseShareConfig("[]", fault));
    // AppUrl and Handle are present here, while ShortTitle and the parts after it are not; the
    // message names ShortTitle, the first one lacking.
    EXPECT_FALSE(ParseShareConfig(R"({"AppUrl": ["a", "b"], "TwitterTag": {"Handle": "@h"}})", fault));
    EXPECT_EQ(fault, "ShortTitle is missing or not text");
    // A full configuration in its smallest form. The links are joined by a line break; the tags by
    // spaces, in the order handle, short title, title, maker, themes, common. Only title and
    // themes differ by language, so "#j" and "#1" appear in the Japanese line where the English
    // one has "#e", "#2" and "#3".
    const auto config = ParseShareConfig(R"({"AppUrl": ["a", "b"], "TwitterTag": {"Handle": "@h", "ShortTitle": "#s",
        "Title": {"Japanese": "#j", "English": "#e"}, "Maker": "#m", "Themes": {"Japanese": ["#1"], "English": ["#2", "#3"]},
        "Common": ["#c"]}})", fault);
    ASSERT_TRUE(config) << fault;
    EXPECT_EQ(config->appUrl, "a\nb");
    EXPECT_EQ(config->twitterTagJapanese, "@h #s #j #m #1 #c");
    EXPECT_EQ(config->twitterTag, "@h #s #e #m #2 #3 #c");
}

TEST(ShareTexts, PlacesAreFilledInOrderAndAPlaceWithoutArgumentStays) {
    // Two arguments fill {0} and {1}; {2} has none and stays, and so does the lone brace at the
    // end, which opens no place.
    EXPECT_EQ(FormatText("Cannot save in {0} ({1}) {2}{", {"/x", "why"}), "Cannot save in /x (why) {2}{");
    EXPECT_EQ(FormatText(Production::SNS_MESSAGE_FORMAT(1), {"1200"}), "Best Score:1200\nWhat's your score?\nLet's Download↓");
}

// Runs SNSCoopManager on a headless backend, with a presenter that takes the place of the share
// sheet and records what it is handed.
class Sharing : public ::testing::Test {
protected:
    void SetUp() override {
        m_runtime.Frame();  // the screen size reaches Input
        m_manager = &engine::GameObject::Create("Share").AddComponent<SNSCoopManager>();
        // The success callback is stored, not called, so a test decides itself when the service
        // reports success. A later post replaces the stored callback.
        LocalShareService::SetPresenter([this](SNSCoopManager::Post post, std::function<void()> onSuccess) {
            m_posts.push_back(std::move(post));
            m_onSuccess = std::move(onSuccess);
        });
    }
    // The presenter is static and captures this, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { LocalShareService::SetPresenter(nullptr); }

    // Every byte starts at 255 and each fourth one, the red, is then replaced: red 10 gives pixels
    // of 10, 255, 255, 255. Different reds therefore give different files.
    static std::shared_ptr<engine::Texture> Plain(std::uint8_t red) {
        std::vector<std::uint8_t> rgba(2 * 3 * 4, 255);
        for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = red;
        return std::make_shared<engine::Texture>(glm::ivec2{2, 3}, std::move(rgba));
    }

    // The order of these three matters: the runtime is built from the folder's path and the
    // backend, and, being declared last, is destroyed before them.
    engine::TemporaryFolder m_folder{"vellomir-share"};
    engine::HeadlessBackend m_backend{{90, 160}};
    engine::Runtime m_runtime{m_backend, {m_folder.path(), 1}};
    SNSCoopManager* m_manager = nullptr;
    std::vector<SNSCoopManager::Post> m_posts;
    std::function<void()> m_onSuccess;
};

TEST_F(Sharing, EveryShareWritesThePictureAgainUnderTheSameNameAndEndsAtOnce) {
    const std::filesystem::path file = m_folder.path() / "SS_VLMR.png";
    EXPECT_EQ(SNSCoopManager::SSPath(SNSCoopManager::SSFileName()), file);
    int ends = 0, successes = 0;
    // The second picture differs from the first, so the comparison in the loop fails if the old
    // file is left in place.
    for (std::uint8_t red : {10, 200}) {
        const auto picture = Plain(red);
        m_manager->Posting(SNSApp::Chooser, "Best Score:5", picture, [&] { ++ends; }, [&] { ++successes; });
        EXPECT_EQ(FileBytes(file), engine::Platform::EncodePng({picture->size(), picture->pixels()})) << int(red);
    }
    EXPECT_EQ(ends, 2);
    ASSERT_EQ(m_posts.size(), 2u);
    EXPECT_EQ(m_posts[1].picture, file);
    // Thirteen characters are the twelve of "Best Score:5" and the line break that parts it from
    // the links.
    EXPECT_EQ(m_posts[1].text.substr(0, 13), "Best Score:5\n");
    EXPECT_EQ(successes, 0);  // only the service's report of success counts
    // This is the callback of the second post. Calling it shows that the manager passed the
    // caller's own callback on to the service.
    m_onSuccess();
    EXPECT_EQ(successes, 1);
}

TEST_F(Sharing, ATargetOutsideTheListOnlyEndsAndLineGetsNoPicture) {
    int ends = 0;
    // The value 9 names no target. The end callback must still run, or a caller waiting for it
    // would never go on, yet nothing may reach the presenter.
    m_manager->Posting(static_cast<SNSApp>(9), "m", Plain(1), [&] { ++ends; }, nullptr);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(m_posts.empty());
    // Both callbacks are null here, which Posting has to accept.
    m_manager->Posting(SNSApp::Line, "m", Plain(1), nullptr, nullptr);
    ASSERT_EQ(m_posts.size(), 1u);
    EXPECT_TRUE(m_posts[0].picture.empty());
    EXPECT_EQ(m_posts[0].text.substr(0, 4), "m%0A");
}

TEST_F(Sharing, AScreenshotIsTakenOnceAtTheEndOfTheFrameAtTheScreensSize) {
    int shots = 0;
    std::shared_ptr<engine::Texture> taken;
    m_manager->ScreenShot([&](std::shared_ptr<engine::Texture> picture) {
        ++shots;
        taken = std::move(picture);
    });
    // The request is only noted at this point; isShot stays true until the picture has been taken,
    // and the callback has not run yet.
    EXPECT_TRUE(m_manager->isShot());
    EXPECT_EQ(shots, 0);
    m_runtime.Frame();
    // The second frame shows that the request is used up and takes no further picture.
    m_runtime.Frame();
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(m_manager->isShot());
    ASSERT_TRUE(taken);
    // The size is the one m_backend was created with.
    EXPECT_EQ(taken->size(), glm::ivec2(90, 160));
}

// std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
// Weekday and day of the year stay 0.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    return local;
}

TEST(ShareSheetActions, PicturesAreSavedUnderTheirDateAndASecondOfTheSameSecondGetsANumber) {
    engine::TemporaryFolder folder{"vellomir-share"};
    const std::filesystem::path picture = folder.path() / "SS_VLMR.png";
    std::ofstream(picture) << "png";
    // The single-digit hour, minute and second show the padding: 9, 5, 7 must become 09-05-07.
    const std::tm when = At(2026, 12, 24, 9, 5, 7);
    EXPECT_EQ(DatedPictureName(when), "Vellomir 2026-12-24 09-05-07.png");
    const SheetAnswer first = SavePicture(picture, folder.path(), when);
    // The same moment gives the same name, which is now taken; the second picture gets " (2)" and
    // the first is not overwritten.
    const SheetAnswer second = SavePicture(picture, folder.path(), when);
    ASSERT_TRUE(first.isDone && second.isDone) << first.message << " / " << second.message;
    EXPECT_EQ(first.savedFile, folder.path() / "Vellomir 2026-12-24 09-05-07.png");
    EXPECT_EQ(second.savedFile, folder.path() / "Vellomir 2026-12-24 09-05-07 (2).png");
    // The source is still readable after two saves, so saving copies the picture and does not move
    // it.
    EXPECT_EQ(FileBytes(second.savedFile), FileBytes(picture));
    EXPECT_EQ(first.message, "Saved: " + first.savedFile.string());
}

TEST(ShareSheetActions, AMissingOrUnwritableFolderIsSaidAndThePictureStays) {
    engine::TemporaryFolder folder{"vellomir-share"};
    const std::filesystem::path picture = folder.path() / "SS_VLMR.png";
    std::ofstream(picture) << "png";
    // This folder is never created; the check near the end makes sure that SavePicture does not
    // create it either.
    const std::filesystem::path missing = folder.path() / "Pictures";
    const SheetAnswer gone = SavePicture(picture, missing, At(2026, 1, 2, 3, 4, 5));
    EXPECT_FALSE(gone.isDone);
    EXPECT_EQ(gone.message, "The pictures folder is missing: " + missing.string() + "\nThe picture is kept in " + picture.string());
    // /proc takes no new files, not even from root.
    const SheetAnswer refused = SavePicture(picture, "/proc", At(2026, 1, 2, 3, 4, 5));
    EXPECT_FALSE(refused.isDone);
    // Finding the text at position 0 means that the message starts with it. The reason inside the
    // brackets is the system's and is left open.
    EXPECT_EQ(refused.message.rfind("Cannot save in /proc (", 0), 0u) << refused.message;
    EXPECT_NE(refused.message.find("The picture is kept in " + picture.string()), std::string::npos);
    // After both failures the picture still holds its three bytes, as the messages promise.
    EXPECT_EQ(FileBytes(picture), (std::vector<std::uint8_t>{'p', 'n', 'g'}));
    EXPECT_FALSE(std::filesystem::exists(missing));
    // An empty path means a share without a picture, as Line's is; it is answered as such even
    // though the folder is usable.
    EXPECT_EQ(SavePicture("", folder.path(), At(2026, 1, 2, 3, 4, 5)).message, "This share has no picture");
}

// The command is a program with its arguments, and its output is the answer. A relative path,
// empty output, a failing program and one that cannot be started all give no folder.
TEST(PicturesFolder, TheCommandsFirstLineIfAbsoluteElseNone) {
    EXPECT_EQ(AskPicturesFolder({"printf", "/home/p/Pictures\nmore"}), std::filesystem::path("/home/p/Pictures"));
    EXPECT_EQ(AskPicturesFolder({"printf", "Pictures"}), std::nullopt);
    EXPECT_EQ(AskPicturesFolder({"printf", ""}), std::nullopt);
    EXPECT_EQ(AskPicturesFolder({"false"}), std::nullopt);
    EXPECT_EQ(AskPicturesFolder({"vellomir-no-such-program"}), std::nullopt);
    EXPECT_EQ(AskPicturesFolder({"printf", "/a; rm -rf /tmp/x"}), std::filesystem::path("/a; rm -rf /tmp/x"));  // no shell reads it
}

}  // namespace
}  // namespace vellomir
