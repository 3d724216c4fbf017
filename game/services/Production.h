#pragma once
// Production: the game's fixed texts in the player's language (the save data's language index;
// English for an index outside 0..3, and while no save data is loaded). Each key takes the index
// explicitly when given, the current one otherwise.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vellomir {

class Production {
public:
    // The title of the come-back reminder.
    static constexpr std::string_view COMEBACK_TITLE = "VLMR";

    // One collection entry: the enemy kind and its "name\ndescription\n" text.
    struct CollectData {
        int enemyId = 0;
        std::string message;
    };

    // The current language index: the save data's, or English when there is no save data.
    static int Language();

    // The game's two store links (iOS, then Android, a line break between), from the configuration.
    static std::string_view APP_URL();
    // The share's tag line (configuration): its Japanese form for language 0, English for every other.
    static std::string_view TWITTER_TAG(int language = Language());

    // The share message; {0} stands for the best score.
    static std::string_view SNS_MESSAGE_FORMAT(int language = Language());
    static std::string_view SHOP_NO_ENOUGH(int language = Language());
    static std::string_view SHOP_MAX(int language = Language());
    static std::string_view DRESS_ITEM_LIMITED(int language = Language());
    static std::string_view DRESS_ITEM_END(int language = Language());
    static std::string_view NO_DEATH_MESSAGE(int language = Language());
    static std::string_view POLYCY_DIALOG_DESIDE(int language = Language());
    static std::string_view POLYCY_DIALOG_CANCEL(int language = Language());
    static std::string_view POLYCY_DIALOG_CLOSE(int language = Language());
    static std::string_view POLYCY_DIALOG_INFO(int language = Language());
    // The HUD's and menus' labels: the touch guide, the way back to play, the pause panel's two
    // buttons, the end button and a dialog's close button.
    static std::string_view LABEL_TOUCH(int language = Language());
    static std::string_view LABEL_TOUCH_TO_PLAY(int language = Language());
    static std::string_view LABEL_CONTINUE(int language = Language());
    static std::string_view LABEL_GIVE_UP(int language = Language());
    static std::string_view LABEL_RETRY(int language = Language());
    static std::string_view LABEL_OK(int language = Language());
    // The share screen's and share sheet's labels and answers; {0} stands for a path or a reason.
    static std::string_view LABEL_SHARE(int language = Language());
    static std::string_view LABEL_BACK(int language = Language());
    static std::string_view LABEL_SIMPLE(int language = Language());
    static std::string_view LABEL_PHOTO(int language = Language());
    static std::string_view LABEL_RECORDS(int language = Language());
    // The seven record names of the share screen: kills, combo, bonus, score, damage, laser, wide.
    static std::array<std::string_view, 7> SNS_RECORD_NAMES(int language = Language());
    static std::string_view SHEET_SAVE_PICTURE(int language = Language());
    static std::string_view SHEET_COPY_TEXT(int language = Language());
    static std::string_view SHEET_OPEN_FOLDER(int language = Language());
    static std::string_view SHEET_SAVED(int language = Language());          // {0}: the saved file
    static std::string_view SHEET_COPIED(int language = Language());
    static std::string_view SHEET_FOLDER_MISSING(int language = Language());  // {0}: the folder
    static std::string_view SHEET_CANNOT_WRITE(int language = Language());    // {0}: the folder, {1}: why
    static std::string_view SHEET_CANNOT_OPEN(int language = Language());     // {0}: the folder
    static std::string_view SHEET_PICTURE_KEPT(int language = Language());    // {0}: where the picture stays
    static std::string_view SHEET_NO_PICTURE(int language = Language());
    // The collection panel's title and the heading of the player's best records under it.
    static std::string_view LABEL_COLLECTION(int language = Language());
    static std::string_view LABEL_BEST_RECORDS(int language = Language());
    // The menus' labels: the close button, the title's menu button, the settings panel's buttons and
    // its question before the title, a panel still to come.
    static std::string_view LABEL_CLOSE(int language = Language());
    static std::string_view LABEL_MENU(int language = Language());
    static std::string_view LABEL_SETTING(int language = Language());
    static std::string_view LABEL_BGM(int language = Language());
    static std::string_view LABEL_SE(int language = Language());
    static std::string_view LABEL_ACHIEVEMENT(int language = Language());
    static std::string_view LABEL_RANKING(int language = Language());
    static std::string_view LABEL_PRIVACY_POLICY(int language = Language());
    static std::string_view LABEL_LANGUAGE(int language = Language());
    static std::string_view LABEL_TITLE(int language = Language());
    static std::string_view LABEL_TITLE_DIALOG(int language = Language());
    static std::string_view LABEL_COMING_SOON(int language = Language());
    // The result's, the present's and bonus time's labels; the records' names on the result and in
    // the collection.
    static std::string_view LABEL_RESULT(int language = Language());
    static std::string_view LABEL_SCORE(int language = Language());
    static std::string_view LABEL_KILL(int language = Language());
    static std::string_view LABEL_COMBO(int language = Language());
    static std::string_view LABEL_MAX_COMBO(int language = Language());
    static std::string_view LABEL_BONUS(int language = Language());
    static std::string_view LABEL_NEW_RECORD(int language = Language());
    // The stage a run reached, with "{0}" for its number.
    static std::string_view LABEL_STAGE_NO(int language = Language());
    static std::string_view LABEL_SKIP(int language = Language());
    static std::string_view LABEL_PRESENT(int language = Language());
    static std::string_view LABEL_GET_GOLD(int language = Language());
    static std::string_view LABEL_BONUS_INFO(int language = Language());
    // The house advertisement cards' titles, their reward line, their brand line and the banner.
    static std::string_view AD_WATCH(int language = Language());
    static std::string_view AD_THANKS(int language = Language());
    static std::string_view AD_EARNED(int language = Language());
    static std::string_view AD_BRAND(int language = Language());
    static std::string_view AD_BANNER(int language = Language());
    static std::array<std::string_view, 5> COMEBACK_MESSAGE(int language = Language());
    // A new table of the 18 collection entries, in the collection's order.
    static std::vector<CollectData> CollectDataTable(int language = Language());
};

}  // namespace vellomir
