/*
 * Holds the game's wording as compile-time tables of four languages and hands out one language's
 * form on request. Every single text goes the same way: a constant in the unnamed namespace, a
 * one-line accessor, then LocalizedText::For with the language index, so a new label needs a
 * constant, an accessor and its declaration. The accessors return views and copy nothing; only the
 * collection table is built anew, with strings of its own. The link and tag texts come from the
 * share configuration instead of the tables, and the default language from the save data.
 * Placeholders such as {0} are returned unfilled.
 */
#include "game/services/Production.h"

#include "game/base/LocalizedText.h"
#include "game/save/SaveDataManager.h"
#include "game/services/ShareConfig.h"

namespace vellomir {
namespace {

// The four forms stand in the order Japanese, English, traditional Chinese, simplified Chinese,
// here and in every table below. The position alone ties a form to its language index, so swapping
// two forms shows players the wrong language with no compile error. With a best score of 1200
// filled in, the English form begins "Best Score:1200". The closing arrow points at download links
// that are not part of this text.
constexpr LocalizedText SNS_MESSAGE{
    "ベストスコア:{0}\nみんなはいくつ？\nダウンロードはこちら↓",
    "Best Score:{0}\nWhat's your score?\nLet's Download↓",
    "最好成績:{0}\n你的分數是多少?\n我們下載↓",
    "最好成绩:{0}\n你的分数是多少？\n我们下载↓",
};
constexpr LocalizedText NO_ENOUGH{"足りないよ", "Short!", "還不夠!", "还不够!"};
constexpr LocalizedText LEVEL_MAX{"最大です", "Lv Max!", "最大!", "最大!"};
constexpr LocalizedText ITEM_LIMITED{"限定!", "LTD!", "極限!", "极限!"};
constexpr LocalizedText ITEM_END{"終了!", "END!", "結束!", "结束!"};
constexpr LocalizedText NO_DEATH{"倒してないよ！", "Not defeated!", "我沒有打敗過!", "我没有打败过!"};
constexpr LocalizedText DIALOG_DESIDE{"同意する", "Agree", "同意", "同意"};
constexpr LocalizedText DIALOG_CANCEL{"同意しない(終了)", "Don't Agree(Quit)", "不同意(結束)", "不同意(结束)"};
// Kept apart from CLOSE_LABEL, which the menus use: the Japanese spelling and the English capitals
// differ, so the two cannot be merged without changing what one of them shows.
constexpr LocalizedText DIALOG_CLOSE{"閉じる", "Close", "關閉", "关闭"};
constexpr LocalizedText DIALOG_INFO{
    "このゲームは、オンラインランキング機能を利用するために、プレイヤー名、スコアデータをサーバーに送信します。同意しますか？",
    "In order to use the online ranking function, this game sends player name, score data to the server. Do you agree?",
    "為了使用在線排名功能，該遊戲將玩家姓名，得分數據發送到服務器。 你同意嗎？",
    "为了使用在线排名功能，该游戏将玩家姓名，得分数据发送到服务器。 你同意吗？",
};

// The HUD's and menus' labels.
constexpr LocalizedText TOUCH{"タッチ！", "TOUCH!", "觸碰！", "触碰！"};
constexpr LocalizedText TOUCH_TO_PLAY{"タッチでプレイ", "TOUCH TO PLAY", "觸碰開始", "触碰开始"};
constexpr LocalizedText CONTINUE{"つづける", "CONTINUE", "繼續", "继续"};
constexpr LocalizedText GIVE_UP{"あきらめる", "GIVE UP", "放棄", "放弃"};
constexpr LocalizedText RETRY{"もう一度", "RETRY", "再來一次", "再来一次"};
constexpr LocalizedText OK{"OK", "OK", "確定", "确定"};
constexpr LocalizedText COLLECTION{"ずかん", "COLLECTION", "圖鑑", "图鉴"};
constexpr LocalizedText BEST_RECORDS{"ベスト記録", "BEST RECORDS", "最佳紀錄", "最佳纪录"};
// The menus' close text, reached through LABEL_CLOSE; the policy dialog takes DIALOG_CLOSE
// instead.
constexpr LocalizedText CLOSE_LABEL{"とじる", "CLOSE", "關閉", "关闭"};
constexpr LocalizedText MENU{"メニュー", "MENU", "選單", "菜单"};
constexpr LocalizedText SETTING{"設定", "SETTINGS", "設定", "设置"};
constexpr LocalizedText BGM{"BGM", "MUSIC", "音樂", "音乐"};
constexpr LocalizedText SE{"効果音", "SOUND", "音效", "音效"};
constexpr LocalizedText ACHIEVEMENT{"実績", "ACHIEVEMENTS", "成就", "成就"};
constexpr LocalizedText RANKING{"ランキング", "RANKING", "排行榜", "排行榜"};
constexpr LocalizedText PRIVACY_POLICY{"プライバシーポリシー", "PRIVACY POLICY", "隱私權政策", "隐私政策"};
constexpr LocalizedText LANGUAGE{"言語", "LANGUAGE", "語言", "语言"};
constexpr LocalizedText TITLE{"タイトルへ", "TITLE", "返回標題", "返回标题"};
constexpr LocalizedText TITLE_DIALOG{"タイトルに戻りますか？", "Return to the title?", "要返回標題畫面嗎？", "要返回标题画面吗？"};
constexpr LocalizedText COMING_SOON{"準備中", "Coming soon", "即將推出", "即将推出"};
constexpr LocalizedText RESULT{"リザルト", "RESULT", "結果", "结果"};
constexpr LocalizedText SCORE{"スコア", "SCORE", "分數", "分数"};
// The singular form for LABEL_KILL; the share screen's list has its own entry reading "KILLS", so
// a change here does not reach it.
constexpr LocalizedText KILL{"撃破数", "KILL", "擊倒數", "击倒数"};
// Used twice: by LABEL_COMBO and, copied at compile time, as the second entry of RECORD_NAMES.
// BONUS and SCORE are shared in the same way, so rewording one of the three changes the share
// screen too.
constexpr LocalizedText COMBO{"コンボ", "COMBO", "連擊", "连击"};
constexpr LocalizedText MAX_COMBO{"最大コンボ", "MAX COMBO", "最大連擊", "最大连击"};
constexpr LocalizedText BONUS{"ボーナス", "BONUS", "獎勵", "奖励"};
constexpr LocalizedText NEW_RECORD{"新記録！", "NEW RECORD!", "新紀錄！", "新纪录！"};
// The number's place differs by language: stage 12 reads "STAGE 12" in English but has a character
// on both sides of the number in Chinese. This is why the text carries a placeholder instead of
// being a prefix to which a number is appended.
constexpr LocalizedText STAGE_NO{"ステージ {0}", "STAGE {0}", "第 {0} 關", "第 {0} 关"};
constexpr LocalizedText SKIP{"スキップ  >>", "SKIP  >>", "跳過  >>", "跳过  >>"};
constexpr LocalizedText PRESENT{"プレゼント！", "PRESENT!", "禮物！", "礼物！"};
constexpr LocalizedText GET_GOLD{"ゴールドゲット!!", "GET GOLD!!", "獲得金幣!!", "获得金币!!"};
constexpr LocalizedText BONUS_INFO{"ダメージ＆スコア x2", "DAMAGE & SCORE x2", "傷害＆分數 x2", "伤害＆分数 x2"};
// The _TEXT ending on the advertisement constants is needed. Inside a member function of
// Production an unqualified name is looked up in the class first, so a constant called AD_WATCH
// would be hidden by the accessor AD_WATCH and the call to For would not compile. The other
// constants differ from their accessors for the same reason.
constexpr LocalizedText AD_WATCH_TEXT{"見てごほうび", "WATCH FOR A REWARD", "觀看以獲得獎勵", "观看以获得奖励"};
constexpr LocalizedText AD_THANKS_TEXT{"遊んでくれてありがとう！", "THANKS FOR PLAYING!", "感謝遊玩！", "感谢游玩！"};
constexpr LocalizedText AD_EARNED_TEXT{"ごほうびゲット", "REWARD EARNED", "已獲得獎勵", "已获得奖励"};
constexpr LocalizedText AD_BRAND_TEXT{"Vellomirのおしらせ", "a Vellomir house card", "Vellomir 的公告", "Vellomir 的公告"};
constexpr LocalizedText AD_BANNER_TEXT{"VELLOMIR  -  ぜんぶ照らそう！", "VELLOMIR  -  light them all!", "VELLOMIR  -  全部照亮吧！", "VELLOMIR  -  全部照亮吧！"};

// The share screen and the share sheet.
constexpr LocalizedText SHARE{"シェア", "SHARE", "分享", "分享"};
constexpr LocalizedText BACK{"もどる", "BACK", "返回", "返回"};
constexpr LocalizedText SIMPLE{"シンプル", "SIMPLE", "簡單", "简单"};
constexpr LocalizedText PHOTO{"フォト", "PHOTO", "照片", "照片"};
// Has the same words as BEST_RECORDS but feeds LABEL_RECORDS, so the share screen and the
// collection panel can be reworded separately. To keep them alike, change both.
constexpr LocalizedText RECORDS{"ベスト記録", "BEST RECORDS", "最佳紀錄", "最佳纪录"};
// The position is the record's identity: SNS_RECORD_NAMES returns the names in this order with no
// key beside them, so reordering entries puts names next to the wrong values. The doubled outer
// braces are for std::array and the plain array inside it. COMBO, BONUS and SCORE must be declared
// above this table, since their values are copied into it.
constexpr std::array<LocalizedText, 7> RECORD_NAMES{{
    {"撃破数", "KILLS", "擊倒數", "击倒数"},
    COMBO,
    BONUS,
    SCORE,
    {"パワー", "POWER", "威力", "威力"},
    {"レーザー", "LASER", "激光", "激光"},
    {"ワイド", "WIDE", "廣角", "广角"},
}};
constexpr LocalizedText SAVE_PICTURE{"画像を保存", "SAVE PICTURE", "儲存圖片", "保存图片"};
constexpr LocalizedText COPY_TEXT{"テキストをコピー", "COPY TEXT", "複製文字", "复制文字"};
constexpr LocalizedText OPEN_FOLDER{"フォルダを開く", "OPEN FOLDER", "開啟資料夾", "打开文件夹"};
constexpr LocalizedText SAVED{"保存しました: {0}", "Saved: {0}", "已儲存: {0}", "已保存: {0}"};
constexpr LocalizedText COPIED{"メッセージとリンクをコピーしました", "Message and links copied", "已複製訊息和連結",
                               "已复制消息和链接"};
constexpr LocalizedText FOLDER_MISSING{"画像フォルダがありません: {0}", "The pictures folder is missing: {0}",
                                       "圖片資料夾不存在: {0}", "图片文件夹不存在: {0}"};
// The two placeholders are numbered, so a translation may put the reason before the folder as long
// as {0} stays the folder and {1} the reason.
constexpr LocalizedText CANNOT_WRITE{"保存できません: {0} ({1})", "Cannot save in {0} ({1})", "無法儲存於 {0} ({1})",
                                     "无法保存到 {0} ({1})"};
constexpr LocalizedText CANNOT_OPEN{"開けません: {0}", "Cannot open {0}", "無法開啟 {0}", "无法打开 {0}"};
constexpr LocalizedText PICTURE_KEPT{"画像はここに残っています: {0}", "The picture is kept in {0}", "圖片保留在 {0}",
                                     "图片保留在 {0}"};
constexpr LocalizedText NO_PICTURE{"この共有には画像がありません", "This share has no picture", "此分享沒有圖片",
                                   "此分享没有图片"};

// Each row is one message in four languages, and a language picks one column, so index 2 is the
// same message whatever the language. A new row also needs the count raised here and in
// COMEBACK_MESSAGE's declaration and definition.
constexpr std::array<LocalizedText, 5> COMEBACK{{
    {"また光を照らしてみませんか？", "Why don't we light the light?", "我們為什麼不點亮光？", "我们为什么不点亮光？"},
    {"ゴーストを倒しに行きませんか？", "Ghost or me, This Time!", "鬼還是我，這次！", "鬼还是我，这次！"},
    {"暗闇探索に出かけませんか？", "Let's go exploring the darkness!", "我們去探索黑暗吧！", "我们去探索黑暗吧！"},
    {"暗闇に一筋の光を！", "A light of light in the dark!", "黑暗中的光明之！", "黑暗中的光明之！"},
    {"ゴーストが大量発生しました！", "A lot of ghosts have occurred!", "發生了很多鬼！", "发生了很多鬼！"},
}};

// The compile-time counterpart of Production::CollectData: it carries all four languages of a
// message, while CollectData owns the one chosen form as a std::string.
struct CollectEntry {
    int enemyId;
    LocalizedText message;
};

// The order is the order of the collection and not that of the ids (1002, 1012, 1003, ...), so do
// not sort the rows, and do not search them as if they were sorted. Each form is a name, a line
// break, a short description and a closing line break; keep both breaks, as they are part of the
// text handed out. When a row is added or removed, change the count too: too many rows fail to
// compile, but missing ones are filled with value-initialized entries whose enemyId is 0.
constexpr std::array<CollectEntry, 18> COLLECT{{
    {1002, {"ジョン\n動くやつ\n", "John\nMove around\n", "John\n四處走走\n", "John\n四处走走\n"}},
    {1012, {"マイキー\n離れて集まる\n", "Mikey\nLeave&gather\n", "Mikey\n分散又聚集\n", "Mikey\n分散又聚集\n"}},
    {1003, {"ルーシー\n逃げるやつ\n", "Lucy\nEscape\n", "Lucy\n逃跑\n", "Lucy\n逃跑\n"}},
    {1004, {"トム\n弧を描く\n", "Tom\nDraw an arc\n", "Tom\n畫弧線\n", "Tom\n画弧线\n"}},
    {2003, {"パンプキン\n頭を狙え\n", "Pumpkin\nAim at head\n", "Pumpkin\n瞄準頭部\n", "Pumpkin\n瞄准头部\n"}},
    {1001, {"ボブ\n動かない\n", "Bob\nDon't move\n", "Bob\n不動\n", "Bob\n不动\n"}},
    {2002, {"マンチ\n腹ペコ\n", "Munch\nHungry\n", "Munch\n肚子餓\n", "Munch\n肚子饿\n"}},
    {2004, {"フィード\nおいしい\n", "Feed\nYummy\n", "Feed\n好吃\n", "Feed\n好吃\n"}},
    {1011, {"ファルコン\n速いやつ\n", "Falcon\nA quick one\n", "Falcon\n很快的傢伙\n", "Falcon\n很快的家伙\n"}},
    {4001, {"バット\n守りが堅い\n", "Bat\nHard to protect\n", "Bat\n難以攻破\n", "Bat\n难以攻破\n"}},
    {2005, {"マンチマンチ\nすごく腹ペコ\n", "Munch Munch\nVery hungry\n", "Munch Munch\n非常餓\n", "Munch Munch\n非常饿\n"}},
    {101001, {"ヒュージ\nでかいだけ\n", "Huge\nOnly big\n", "Huge\n只是大\n", "Huge\n只是大\n"}},
    {3002, {"クラウディ\n目を狙え\n", "Cloudy\nAim at eye\n", "Cloudy\n瞄準眼睛\n", "Cloudy\n瞄准眼睛\n"}},
    {104004, {"アーリマン\n子を倒せ\n", "Ahriman\nDefeat the child\n", "Ahriman\n打敗孩子\n", "Ahriman\n打败孩子\n"}},
    {501001, {"キング\nゴーストの長\n", "King\nHead of ghost\n", "King\n鬼的首領\n", "King\n鬼的首领\n"}},
    {4002, {"アカタコ\nボーナス\n", "Red Alien\nBonus enemy\n", "Red Alien\n加分敵人\n", "Red Alien\n加分敌人\n"}},
    {4003, {"ミドリタコ\nボーナス\n", "Green Alien\nBonus enemy\n", "Green Alien\n加分敵人\n", "Green Alien\n加分敌人\n"}},
    {4004, {"ムラサキタコ\nボーナス\n", "Purple Alien\nBonus enemy\n", "Purple Alien\n加分敵人\n", "Purple Alien\n加分敌人\n"}},
}};

}  // namespace

// IsValid is asked before I(), so the save data is not touched while there is none, for example
// when a text is needed before loading. The saved index is passed on without a range check here;
// the choice of a fallback is left to whoever uses the index.
int Production::Language() {
    return SaveDataManager::IsValid() ? SaveDataManager::I()->language() : LocalizedText::ENGLISH;
}

// Takes no language, as the links are the same for everyone. The view refers to the
// configuration's text and not to a literal, so it must not be kept beyond that configuration.
std::string_view Production::APP_URL() { return LoadedShareConfig().appUrl; }

// Only two forms exist, so both Chinese indexes share the general tag with English: 0 gives
// twitterTagJapanese, while 1, 2, 3 or an index out of range gives twitterTag.
std::string_view Production::TWITTER_TAG(int language) {
    const ShareConfig& config = LoadedShareConfig();
    return language == LocalizedText::JAPANESE ? config.twitterTagJapanese : config.twitterTag;
}

// Here and below, a call without an argument evaluates Language() afresh, as C++ does with default
// arguments, so a language change shows at the next call. A view fetched earlier keeps its old
// language, and a screen that stays open has to ask again. The views refer to constants that live
// as long as the program.
std::string_view Production::SNS_MESSAGE_FORMAT(int language) { return SNS_MESSAGE.For(language); }
std::string_view Production::SHOP_NO_ENOUGH(int language) { return NO_ENOUGH.For(language); }
std::string_view Production::SHOP_MAX(int language) { return LEVEL_MAX.For(language); }
std::string_view Production::DRESS_ITEM_LIMITED(int language) { return ITEM_LIMITED.For(language); }
std::string_view Production::DRESS_ITEM_END(int language) { return ITEM_END.For(language); }
std::string_view Production::NO_DEATH_MESSAGE(int language) { return NO_DEATH.For(language); }
std::string_view Production::POLYCY_DIALOG_DESIDE(int language) { return DIALOG_DESIDE.For(language); }
std::string_view Production::POLYCY_DIALOG_CANCEL(int language) { return DIALOG_CANCEL.For(language); }
std::string_view Production::POLYCY_DIALOG_CLOSE(int language) { return DIALOG_CLOSE.For(language); }
std::string_view Production::POLYCY_DIALOG_INFO(int language) { return DIALOG_INFO.For(language); }
std::string_view Production::LABEL_TOUCH(int language) { return TOUCH.For(language); }
std::string_view Production::LABEL_TOUCH_TO_PLAY(int language) { return TOUCH_TO_PLAY.For(language); }
std::string_view Production::LABEL_CONTINUE(int language) { return CONTINUE.For(language); }
std::string_view Production::LABEL_GIVE_UP(int language) { return GIVE_UP.For(language); }
std::string_view Production::LABEL_RETRY(int language) { return RETRY.For(language); }
std::string_view Production::LABEL_OK(int language) { return OK.For(language); }
std::string_view Production::LABEL_COLLECTION(int language) { return COLLECTION.For(language); }
std::string_view Production::LABEL_BEST_RECORDS(int language) { return BEST_RECORDS.For(language); }
std::string_view Production::LABEL_CLOSE(int language) { return CLOSE_LABEL.For(language); }
std::string_view Production::LABEL_MENU(int language) { return MENU.For(language); }
std::string_view Production::LABEL_SETTING(int language) { return SETTING.For(language); }
std::string_view Production::LABEL_BGM(int language) { return BGM.For(language); }
std::string_view Production::LABEL_SE(int language) { return SE.For(language); }
std::string_view Production::LABEL_ACHIEVEMENT(int language) { return ACHIEVEMENT.For(language); }
std::string_view Production::LABEL_RANKING(int language) { return RANKING.For(language); }
std::string_view Production::LABEL_PRIVACY_POLICY(int language) { return PRIVACY_POLICY.For(language); }
std::string_view Production::LABEL_LANGUAGE(int language) { return LANGUAGE.For(language); }
std::string_view Production::LABEL_TITLE(int language) { return TITLE.For(language); }
std::string_view Production::LABEL_TITLE_DIALOG(int language) { return TITLE_DIALOG.For(language); }
std::string_view Production::LABEL_COMING_SOON(int language) { return COMING_SOON.For(language); }
std::string_view Production::LABEL_RESULT(int language) { return RESULT.For(language); }
std::string_view Production::LABEL_SCORE(int language) { return SCORE.For(language); }
std::string_view Production::LABEL_KILL(int language) { return KILL.For(language); }
std::string_view Production::LABEL_COMBO(int language) { return COMBO.For(language); }
std::string_view Production::LABEL_MAX_COMBO(int language) { return MAX_COMBO.For(language); }
std::string_view Production::LABEL_BONUS(int language) { return BONUS.For(language); }
std::string_view Production::LABEL_NEW_RECORD(int language) { return NEW_RECORD.For(language); }
// Returns the pattern with {0} still in it; the caller puts the stage number in before showing it.
std::string_view Production::LABEL_STAGE_NO(int language) { return STAGE_NO.For(language); }
std::string_view Production::LABEL_SKIP(int language) { return SKIP.For(language); }
std::string_view Production::LABEL_PRESENT(int language) { return PRESENT.For(language); }
std::string_view Production::LABEL_GET_GOLD(int language) { return GET_GOLD.For(language); }
std::string_view Production::LABEL_BONUS_INFO(int language) { return BONUS_INFO.For(language); }
std::string_view Production::AD_WATCH(int language) { return AD_WATCH_TEXT.For(language); }
std::string_view Production::AD_THANKS(int language) { return AD_THANKS_TEXT.For(language); }
std::string_view Production::AD_EARNED(int language) { return AD_EARNED_TEXT.For(language); }
std::string_view Production::AD_BRAND(int language) { return AD_BRAND_TEXT.For(language); }
std::string_view Production::AD_BANNER(int language) { return AD_BANNER_TEXT.For(language); }

std::string_view Production::LABEL_SHARE(int language) { return SHARE.For(language); }
std::string_view Production::LABEL_BACK(int language) { return BACK.For(language); }
std::string_view Production::LABEL_SIMPLE(int language) { return SIMPLE.For(language); }
std::string_view Production::LABEL_PHOTO(int language) { return PHOTO.For(language); }
std::string_view Production::LABEL_RECORDS(int language) { return RECORDS.For(language); }
std::string_view Production::SHEET_SAVE_PICTURE(int language) { return SAVE_PICTURE.For(language); }
std::string_view Production::SHEET_COPY_TEXT(int language) { return COPY_TEXT.For(language); }
std::string_view Production::SHEET_OPEN_FOLDER(int language) { return OPEN_FOLDER.For(language); }
std::string_view Production::SHEET_SAVED(int language) { return SAVED.For(language); }
std::string_view Production::SHEET_COPIED(int language) { return COPIED.For(language); }
std::string_view Production::SHEET_FOLDER_MISSING(int language) { return FOLDER_MISSING.For(language); }
// Both {0} and {1} are still in the returned text, so a caller has two values to fill in, unlike
// the other sheet messages, which have one or none.
std::string_view Production::SHEET_CANNOT_WRITE(int language) { return CANNOT_WRITE.For(language); }
std::string_view Production::SHEET_CANNOT_OPEN(int language) { return CANNOT_OPEN.For(language); }
std::string_view Production::SHEET_PICTURE_KEPT(int language) { return PICTURE_KEPT.For(language); }
std::string_view Production::SHEET_NO_PICTURE(int language) { return NO_PICTURE.For(language); }

// Returns the array by value, but its elements are views of the constants, so the copy is small
// and the names outlive it.
std::array<std::string_view, 7> Production::SNS_RECORD_NAMES(int language) {
    std::array<std::string_view, 7> names;
    // The loop runs to the table's size while the target's size of 7 is written by hand here and
    // in the declaration; the three must be changed together, or the loop would write past the
    // array or leave empty names at its end.
    for (std::size_t i = 0; i < RECORD_NAMES.size(); ++i) names[i] = RECORD_NAMES[i].For(language);
    return names;
}

// Works as SNS_RECORD_NAMES does: it takes one column of COMEBACK, row by row, and the same rule
// holds for its count of 5. With index 1 the first message is "Why don't we light the light?".
std::array<std::string_view, 5> Production::COMEBACK_MESSAGE(int language) {
    std::array<std::string_view, 5> messages;
    for (std::size_t i = 0; i < COMEBACK.size(); ++i) messages[i] = COMEBACK[i].For(language);
    return messages;
}

// Allocates a vector and its strings on each call, so keep the result instead of calling it in a
// loop or every frame. The rows belong to the caller and do not follow a later language change.
std::vector<Production::CollectData> Production::CollectDataTable(int language) {
    std::vector<CollectData> table;
    table.reserve(COLLECT.size());
    // The explicit std::string is required, since a std::string_view does not convert to one
    // implicitly. With the English index the row for 1001 becomes {1001, "Bob\nDon't move\n"}; the
    // id is the same in every language.
    for (const CollectEntry& entry : COLLECT) table.push_back({entry.enemyId, std::string(entry.message.For(language))});
    return table;
}

}  // namespace vellomir
