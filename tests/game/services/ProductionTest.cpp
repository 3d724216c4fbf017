// The fixed texts: one per language index, English for any index outside 0..3 and without a save.
#include <gtest/gtest.h>

#include <string_view>

#include "game/services/Production.h"

namespace vellomir {
namespace {

using Key = std::string_view (*)(int);

// One fixed text with its expected wording in every language. The four strings stand in the order
// of the language indices 0 to 3, so swapping two columns would make the test ask for the wrong
// language.
struct KeyCase {
    // Becomes the end of the test's name, so it must be unique among the rows and hold just
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    // Points at the form that takes a language index. The texts can also be called with no
    // argument, but through this pointer the index is always given, so these cases do not depend
    // on any save.
    Key key;
    std::string_view japanese, english, traditional, simplified;
};

// Needs no set-up of its own; it exists to give the suite its name and its parameter type, so each
// row runs and fails as a separate test.
class ProductionKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ProductionKeys, ChoosesByLanguageWithEnglishForEveryOtherIndex) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(c.key(0), c.japanese);
    EXPECT_EQ(c.key(1), c.english);
    EXPECT_EQ(c.key(2), c.traditional);
    EXPECT_EQ(c.key(3), c.simplified);
    // Takes the values next to the valid range on both sides, -1 and 4, and some further away. For
    // the Cancel row, index 4 must give the same text as index 1, not the simplified Chinese one
    // at index 3.
    for (int other : {-1, 4, 7, 1000}) EXPECT_EQ(c.key(other), c.english) << other;
    // Catches a text left blank in both the table and the game, which the comparisons above would
    // accept as equal.
    for (int language : {0, 1, 2, 3}) EXPECT_FALSE(c.key(language).empty()) << language;
}

// One row for each text, and a changed wording has to be changed here too. The {0} in a row is
// expected as it stands, because these functions return the pattern before any number is put in.
// Close and CloseLabel are separate texts whose Japanese differs, 閉じる and とじる, so neither row
// covers the other. The function at the end names each test after its row instead of its position,
// so a failure reads as Texts/ProductionKeys with the row's name last.
INSTANTIATE_TEST_SUITE_P(
    Texts, ProductionKeys,
    ::testing::Values(
        KeyCase{"Deside", Production::POLYCY_DIALOG_DESIDE, "同意する", "Agree", "同意", "同意"},
        KeyCase{"Cancel", Production::POLYCY_DIALOG_CANCEL, "同意しない(終了)", "Don't Agree(Quit)", "不同意(結束)",
                "不同意(结束)"},
        KeyCase{"Close", Production::POLYCY_DIALOG_CLOSE, "閉じる", "Close", "關閉", "关闭"},
        KeyCase{"Info", Production::POLYCY_DIALOG_INFO,
                "このゲームは、オンラインランキング機能を利用するために、プレイヤー名、スコアデータをサーバーに送信します。同意しますか？",
                "In order to use the online ranking function, this game sends player name, score data to the server. Do you agree?",
                "為了使用在線排名功能，該遊戲將玩家姓名，得分數據發送到服務器。 你同意嗎？",
                "为了使用在线排名功能，该游戏将玩家姓名，得分数据发送到服务器。 你同意吗？"},
        KeyCase{"Sns", Production::SNS_MESSAGE_FORMAT, "ベストスコア:{0}\nみんなはいくつ？\nダウンロードはこちら↓",
                "Best Score:{0}\nWhat's your score?\nLet's Download↓", "最好成績:{0}\n你的分數是多少?\n我們下載↓",
                "最好成绩:{0}\n你的分数是多少？\n我们下载↓"},
        KeyCase{"NoEnough", Production::SHOP_NO_ENOUGH, "足りないよ", "Short!", "還不夠!", "还不够!"},
        KeyCase{"Max", Production::SHOP_MAX, "最大です", "Lv Max!", "最大!", "最大!"},
        KeyCase{"Limited", Production::DRESS_ITEM_LIMITED, "限定!", "LTD!", "極限!", "极限!"},
        KeyCase{"End", Production::DRESS_ITEM_END, "終了!", "END!", "結束!", "结束!"},
        KeyCase{"NoDeath", Production::NO_DEATH_MESSAGE, "倒してないよ！", "Not defeated!", "我沒有打敗過!",
                "我没有打败过!"},
        KeyCase{"Touch", Production::LABEL_TOUCH, "タッチ！", "TOUCH!", "觸碰！", "触碰！"},
        KeyCase{"TouchToPlay", Production::LABEL_TOUCH_TO_PLAY, "タッチでプレイ", "TOUCH TO PLAY", "觸碰開始", "触碰开始"},
        KeyCase{"Continue", Production::LABEL_CONTINUE, "つづける", "CONTINUE", "繼續", "继续"},
        KeyCase{"GiveUp", Production::LABEL_GIVE_UP, "あきらめる", "GIVE UP", "放棄", "放弃"},
        KeyCase{"Retry", Production::LABEL_RETRY, "もう一度", "RETRY", "再來一次", "再来一次"},
        KeyCase{"Ok", Production::LABEL_OK, "OK", "OK", "確定", "确定"},
        KeyCase{"Collection", Production::LABEL_COLLECTION, "ずかん", "COLLECTION", "圖鑑", "图鉴"},
        KeyCase{"BestRecords", Production::LABEL_BEST_RECORDS, "ベスト記録", "BEST RECORDS", "最佳紀錄", "最佳纪录"},
        KeyCase{"CloseLabel", Production::LABEL_CLOSE, "とじる", "CLOSE", "關閉", "关闭"},
        KeyCase{"Menu", Production::LABEL_MENU, "メニュー", "MENU", "選單", "菜单"},
        KeyCase{"Setting", Production::LABEL_SETTING, "設定", "SETTINGS", "設定", "设置"},
        KeyCase{"Bgm", Production::LABEL_BGM, "BGM", "MUSIC", "音樂", "音乐"},
        KeyCase{"Se", Production::LABEL_SE, "効果音", "SOUND", "音效", "音效"},
        KeyCase{"Achievement", Production::LABEL_ACHIEVEMENT, "実績", "ACHIEVEMENTS", "成就", "成就"},
        KeyCase{"Ranking", Production::LABEL_RANKING, "ランキング", "RANKING", "排行榜", "排行榜"},
        KeyCase{"PrivacyPolicy", Production::LABEL_PRIVACY_POLICY, "プライバシーポリシー", "PRIVACY POLICY", "隱私權政策", "隐私政策"},
        KeyCase{"Language", Production::LABEL_LANGUAGE, "言語", "LANGUAGE", "語言", "语言"},
        KeyCase{"Title", Production::LABEL_TITLE, "タイトルへ", "TITLE", "返回標題", "返回标题"},
        KeyCase{"TitleDialog", Production::LABEL_TITLE_DIALOG, "タイトルに戻りますか？", "Return to the title?", "要返回標題畫面嗎？", "要返回标题画面吗？"},
        KeyCase{"ComingSoon", Production::LABEL_COMING_SOON, "準備中", "Coming soon", "即將推出", "即将推出"},
        KeyCase{"Result", Production::LABEL_RESULT, "リザルト", "RESULT", "結果", "结果"},
        KeyCase{"Score", Production::LABEL_SCORE, "スコア", "SCORE", "分數", "分数"},
        KeyCase{"Kill", Production::LABEL_KILL, "撃破数", "KILL", "擊倒數", "击倒数"},
        KeyCase{"Combo", Production::LABEL_COMBO, "コンボ", "COMBO", "連擊", "连击"},
        KeyCase{"MaxCombo", Production::LABEL_MAX_COMBO, "最大コンボ", "MAX COMBO", "最大連擊", "最大连击"},
        KeyCase{"Bonus", Production::LABEL_BONUS, "ボーナス", "BONUS", "獎勵", "奖励"},
        KeyCase{"NewRecord", Production::LABEL_NEW_RECORD, "新記録！", "NEW RECORD!", "新紀錄！", "新纪录！"},
        KeyCase{"StageNo", Production::LABEL_STAGE_NO, "ステージ {0}", "STAGE {0}", "第 {0} 關", "第 {0} 关"},
        KeyCase{"Skip", Production::LABEL_SKIP, "スキップ  >>", "SKIP  >>", "跳過  >>", "跳过  >>"},
        KeyCase{"Present", Production::LABEL_PRESENT, "プレゼント！", "PRESENT!", "禮物！", "礼物！"},
        KeyCase{"GetGold", Production::LABEL_GET_GOLD, "ゴールドゲット!!", "GET GOLD!!", "獲得金幣!!", "获得金币!!"},
        KeyCase{"BonusInfo", Production::LABEL_BONUS_INFO, "ダメージ＆スコア x2", "DAMAGE & SCORE x2", "傷害＆分數 x2", "伤害＆分数 x2"},
        KeyCase{"AdWatch", Production::AD_WATCH, "見てごほうび", "WATCH FOR A REWARD", "觀看以獲得獎勵", "观看以获得奖励"},
        KeyCase{"AdThanks", Production::AD_THANKS, "遊んでくれてありがとう！", "THANKS FOR PLAYING!", "感謝遊玩！", "感谢游玩！"},
        KeyCase{"AdEarned", Production::AD_EARNED, "ごほうびゲット", "REWARD EARNED", "已獲得獎勵", "已获得奖励"},
        KeyCase{"AdBrand", Production::AD_BRAND, "Vellomirのおしらせ", "a Vellomir house card", "Vellomir 的公告", "Vellomir 的公告"},
        KeyCase{"AdBanner", Production::AD_BANNER, "VELLOMIR  -  ぜんぶ照らそう！", "VELLOMIR  -  light them all!", "VELLOMIR  -  全部照亮吧！", "VELLOMIR  -  全部照亮吧！"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// No game is launched here, so there is no save to read the language from. The test depends on
// that: a save manager left alive by another test could change the answer.
TEST(Production, WithoutSaveDataTheLanguageIsEnglish) {
    EXPECT_EQ(Production::Language(), 1);
    // The form without an argument takes its language from Language(), so it must give the English
    // text here.
    EXPECT_EQ(Production::POLYCY_DIALOG_DESIDE(), "Agree");
}

// Samples a different slot in each language, from 0 up to 4, the last of the five. An index
// outside the range, such as 9, must give the English messages, just as the single texts do.
TEST(Production, ComebackMessagesAreFivePerLanguage) {
    EXPECT_EQ(Production::COMEBACK_MESSAGE(0)[0], "また光を照らしてみませんか？");
    EXPECT_EQ(Production::COMEBACK_MESSAGE(1)[4], "A lot of ghosts have occurred!");
    EXPECT_EQ(Production::COMEBACK_MESSAGE(2)[1], "鬼還是我，這次！");
    EXPECT_EQ(Production::COMEBACK_MESSAGE(3)[2], "我们去探索黑暗吧！");
    EXPECT_EQ(Production::COMEBACK_MESSAGE(9), Production::COMEBACK_MESSAGE(1));
}

TEST(Production, TheCollectionTableHasItsEighteenKindsInOrder) {
    // The order is part of the contract and is not numeric: 1012 comes before 1003, and 1001 sits
    // in sixth place. Each id is checked at its own position, so moving an entry fails even when
    // the set of ids stays the same.
    const std::vector<int> ids{1002, 1012, 1003, 1004, 2003, 1001, 2002, 2004, 1011,
                               4001, 2005, 101001, 3002, 104004, 501001, 4002, 4003, 4004};
    // The order has to be the same in every language. Index 5 is outside the range and brings in
    // the English fallback table.
    for (int language : {0, 1, 2, 3, 5}) {
        std::vector<Production::CollectData> table = Production::CollectDataTable(language);
        // Must stop the test on a mismatch, because the loop below indexes the table by the length
        // of ids.
        ASSERT_EQ(table.size(), ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            EXPECT_EQ(table[i].enemyId, ids[i]);
            EXPECT_EQ(table[i].message.back(), '\n') << "name, line break, description, line break";
        }
    }
    // Spot checks that a message is paired with the right id. Slot 0 is 1002, slot 13 is 104004
    // and slot 17, the last, is 4004. Names are not always translated: the traditional Chinese
    // entry keeps John and translates just the description. Language 7 has no table of its own and
    // must read as English.
    EXPECT_EQ(Production::CollectDataTable(1)[0].message, "John\nMove around\n");
    EXPECT_EQ(Production::CollectDataTable(0)[0].message, "ジョン\n動くやつ\n");
    EXPECT_EQ(Production::CollectDataTable(2)[0].message, "John\n四處走走\n");
    EXPECT_EQ(Production::CollectDataTable(3)[17].message, "Purple Alien\n加分敌人\n");
    EXPECT_EQ(Production::CollectDataTable(0)[17].message, "ムラサキタコ\nボーナス\n");
    EXPECT_EQ(Production::CollectDataTable(7)[13].message, "Ahriman\nDefeat the child\n");
}

}  // namespace
}  // namespace vellomir
