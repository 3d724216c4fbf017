// The share screen after a run: opened from the end buttons with the best records and the date,
// its record panel kept for the picture, the simple share handed to the share sheet with the
// message, links and picture, the sheet's answers when the pictures folder will not do, the
// picture mode's confirmation, and the way back to the result.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/platform/Platform.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/hud/StageUIManager.h"
#include "game/menu/MenuManager.h"
#include "game/menu/MenuUIManager.h"
#include "game/menu/ShareSheet.h"
#include "game/menu/StageSNSManager.h"
#include "game/services/PicturesFolder.h"
#include "game/services/Production.h"
#include "tests/game/stage/StageFixture.h"

namespace stage_test {
namespace {

using vellomir::MenuUIManager;
using vellomir::ShareSheet;
using vellomir::StageSNSManager;
using vellomir::UISNSHelper;

// A null object counts as hidden, and so does an active one under a hidden parent. A false result
// therefore does not prove that the object exists.
bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
// The same question for a reference to a component: an unset reference counts as hidden, otherwise
// its game object decides.
template <class T>
bool Shown(const engine::Ref<T>& part) { return part && part->gameObject().activeInHierarchy(); }

// Points the desktop's pictures folder (xdg-user-dir reads it from here) at a folder for the case.
class PicturesFolderSetting {
public:
    // The stream is a temporary, closed at the end of its statement, so the settings file is
    // complete before the variable points at its folder.
    explicit PicturesFolderSetting(const std::filesystem::path& pictures) {
        // The text is copied because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) m_old = old;
        std::ofstream(m_config.path() / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << pictures.string() << "\"\n";
        ::setenv("XDG_CONFIG_HOME", m_config.path().c_str(), 1);
    }
    // A variable that was not set before is removed, not set to empty. This body runs before the
    // members are destroyed, so the variable stops naming the folder while its owner still exists.
    ~PicturesFolderSetting() {
        if (m_old) ::setenv("XDG_CONFIG_HOME", m_old->c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
    }

private:
    engine::TemporaryFolder m_config{"vellomir-xdg"};
    // Holds no value when the variable was unset, which is kept apart from a variable set to empty
    // text.
    std::optional<std::string> m_old;
};

// The tests call the share manager as the buttons would and read the result from the view. A
// picture needs a frame: the buttons hide at the call, and the outcome is checked after the next
// frame.
class ShareScreenTest : public StageFixture {
protected:
    // A run with a score, to the end buttons; then the share button.
    void OpenShareAfterARun() {
        // The seven records all differ, so a label showing its neighbour's value is caught.
        Save().maxScore() = 4321;
        Save().maxEnemyCount() = 55;
        Save().maxCombo() = 21;
        Save().maxBonusNum() = 3;
        Save().lightDamageLevel() = 12;
        Save().laserSizeLevel() = 4;
        Save().lightSizeLevel() = 6;
        StartRun();
        // 100 stays below the best score of 4321, so the two cannot be confused when the screen is
        // checked.
        Stage().AddScore(100, {0, 0, 0});
        Lift(1);
        Stage().SetEnd();
        ASSERT_TRUE(RunUntilPhase(PHASE::RESULT_END));
        m_game.Frames(60);
        vellomir::MenuManager::I()->OnPushShare();
        m_game.Frames(2);
    }
    static UISNSHelper& View() { return *MenuUIManager::I()->m_snsHelper.Get(); }
    static StageSNSManager& Share() { return *StageSNSManager::I(); }
};

TEST_F(ShareScreenTest, OpensWithTheBestRecordsAndKeepsTheRecordPanelForThePicture) {
    OpenShareAfterARun();
    MenuUIManager& menu = *MenuUIManager::I();
    EXPECT_TRUE(menu.IsPanelShown(MenuUIManager::Panel::Share));
    EXPECT_FALSE(Shown(menu.m_endButtonHelper));
    // Both arrays must keep the same order. The laser label takes laserSizeLevel, 4, and the wide
    // label takes lightSizeLevel, 6.
    const engine::Ref<engine::Text>* records[] = {&View().m_enemy, &View().m_combo, &View().m_bonus, &View().m_score,
                                                  &View().m_damage, &View().m_laser, &View().m_wide};
    const char* expected[] = {"55", "21", "3", "4321", "12", "4", "6"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ((*records[i])->text(), expected[i]) << i;
    // While the share screen is open the stage's score reads the best one, not the 100 of this
    // run.
    EXPECT_EQ(Stage().score(), 4321);
    EXPECT_EQ(Share().message(), "Best Score:4321\nWhat's your score?\nLet's Download↓");
    EXPECT_EQ(View().m_screenTimeText->text().size(), 19u);  // the run's end, "yyyy/MM/dd HH:mm:ss"
    EXPECT_TRUE(Shown(View().m_changeButton));

    // This is the state the picture is taken in: the buttons are gone but the record panel stays.
    View().ShowMainRoot(false);
    EXPECT_TRUE(Shown(View().m_simpleScoreRoot.Get()));
    EXPECT_FALSE(Shown(View().m_simpleButtonRoot.Get()));
    EXPECT_FALSE(Shown(View().m_pictureRoot.Get()));
    View().ShowMainRoot(true);
    EXPECT_TRUE(Shown(View().m_simpleButtonRoot.Get()));

    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so 119 and 2 mean March 2019. The single digits
    // that follow check the padding with zeros.
    when.tm_year = 2019 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 4;
    when.tm_min = 6;
    when.tm_sec = 7;
    View().SetTime(when);
    EXPECT_EQ(View().m_screenTimeText->text(), "2019/03/05 04:06:07");
}

TEST_F(ShareScreenTest, TheSimpleShareHandsThePictureAndTextToTheSheetWhichAnswersAMissingFolder) {
    OpenShareAfterARun();
    engine::TemporaryFolder pictures{"vellomir-pictures"};
    // Only the path is made here, not the folder, so the first save must fail. The space in its
    // name checks that the path survives being read from the settings file.
    const std::filesystem::path missing = pictures.path() / "Not here";
    PicturesFolderSetting setting(missing);
    Share().OnPushShareSimple();
    EXPECT_FALSE(Shown(View().m_simpleButtonRoot.Get()));  // hidden for the picture's frame
    // The picture is taken in this frame; the sheet, the file and the returning buttons are
    // checked only after it.
    m_game.Frame();
    ShareSheet& sheet = *ShareSheet::I();
    ASSERT_TRUE(sheet.isShown());
    const std::filesystem::path file = m_game.dataDir() / "SS_VLMR.png";
    EXPECT_EQ(sheet.post().picture, file);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(sheet.post().text, Share().message() + "\n" + std::string(vellomir::Production::APP_URL()) + "\n" +
                                     std::string(vellomir::Production::TWITTER_TAG()));
    EXPECT_TRUE(Shown(View().m_simpleButtonRoot.Get()));  // handed over: the screen is back

    // The rest needs the real desktop tool. The checks above have already run, but the case is
    // then reported as skipped.
    if (!vellomir::AskPicturesFolder()) GTEST_SKIP() << "xdg-user-dir is not installed";
    sheet.OnPushSave();
    // The failed save must name both paths and leave the picture where it was, with the sheet open
    // for another try.
    EXPECT_EQ(sheet.m_status->text(), "The pictures folder is missing: " + missing.string() + "\nThe picture is kept in " + file.string());
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(sheet.isShown());
    sheet.OnPushCopy();
    EXPECT_EQ(engine::Platform::ClipboardText(), sheet.post().text);
    // With the folder now there, the same open sheet must save on a second press, without a new
    // picture.
    std::filesystem::create_directories(missing);
    sheet.OnPushSave();
    // The distance between the two iterators is the number of entries, so exactly one file was
    // written.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(missing), std::filesystem::directory_iterator()), 1);
    sheet.OnPushClose();
    EXPECT_FALSE(sheet.isShown());
}

// Walks the picture mode through both answers: back from the confirmation, then a new picture that
// is accepted. Each step checks that the root it leaves is hidden and the next one shown.
TEST_F(ShareScreenTest, ThePictureModeConfirmsItsPictureAndTheBackButtonReturnsToTheResult) {
    OpenShareAfterARun();
    Share().OnPushChange();
    EXPECT_FALSE(Share().IsSimpleMode());
    EXPECT_TRUE(Shown(View().m_pictureRoot.Get()));
    EXPECT_FALSE(Shown(View().m_simpleRoot.Get()));
    EXPECT_TRUE(Shown(View().m_play));
    Share().OnPushPlay();  // the ghosts move: the stop button shows
    EXPECT_TRUE(Shown(View().m_stop));
    EXPECT_FALSE(Shown(View().m_play));

    // Hides the picture mode's controls at once, while the confirmation appears only after the
    // next frame has given the picture.
    Share().OnPushShare();
    EXPECT_FALSE(Shown(View().m_pictureRoot.Get()));
    m_game.Frame();
    ASSERT_TRUE(Share().picture());
    EXPECT_TRUE(Shown(View().m_confirmRoot.Get()));
    EXPECT_FALSE(Shown(View().m_screenTimeText));
    // Refusing the picture returns to the picture mode with the date visible again, and nothing
    // reaches the sheet.
    Share().OnPushShareBack();
    EXPECT_FALSE(Shown(View().m_confirmRoot.Get()));
    EXPECT_TRUE(Shown(View().m_pictureRoot.Get()));
    EXPECT_TRUE(Shown(View().m_screenTimeText));
    EXPECT_FALSE(ShareSheet::I()->isShown());
    // The confirmation was left, so a picture has to be taken again before it can be accepted.
    Share().OnPushShare();
    m_game.Frame();
    Share().OnPushShareOK();
    EXPECT_TRUE(ShareSheet::I()->isShown());
    EXPECT_FALSE(Shown(View().m_confirmRoot.Get()));
    ShareSheet::I()->OnPushClose();

    Share().OnPushBack();
    m_game.Frame();
    MenuUIManager& menu = *MenuUIManager::I();
    EXPECT_FALSE(menu.IsPanelShown(MenuUIManager::Panel::Share));
    EXPECT_TRUE(Shown(menu.m_endButtonHelper));
    EXPECT_EQ(Stage().score(), 0);  // the result's score shows 0 after the share screen
}

}  // namespace
}  // namespace stage_test
