#pragma once
// AccountMessages: what the online save account tells the player, by case. The texts are the game's own.
#include <string_view>

namespace vellomir::AccountMessages {

inline constexpr std::string_view ALREADY_REGISTERED = "このメールアドレスは\n登録済みです。";
inline constexpr std::string_view INVALID_EMAIL = "メールアドレスが\n無効です。";
inline constexpr std::string_view INVALID_PASSWORD = "パスワードが\n無効です。";
inline constexpr std::string_view NOT_REGISTERED = "このメールアドレスは\n未登録です。";
inline constexpr std::string_view CONNECTION_RETRY = "通信エラー\n通信環境の良い場所で\n再度お試しください。";
inline constexpr std::string_view CONNECTION_ERROR = "通信エラーが\n発生しました。";
inline constexpr std::string_view FIRST_SIGN_IN_NO_DATA = "サーバーに\nデータがありません\n再登録が必要です。";
inline constexpr std::string_view FIRST_SIGN_IN_OFFLINE = "同期に失敗\nオフラインで\n進めます。";
inline constexpr std::string_view PASSWORD_TOO_SHORT = "パスワードは\n8文字以上必要です。";
inline constexpr std::string_view ENTRY_COMPLETE = "ユーザー登録が\n完了しました。";
inline constexpr std::string_view DOWNLOAD_COMPLETE = "セーブデータを\nダウンロードしました。";
inline constexpr std::string_view SYNCHRONIZED = "サーバーと\n同期しました。";

// The backend's error codes that have a message of their own.
enum ErrorCode : int {
    ERROR_CONNECTION = 1,
    ERROR_EMAIL_TAKEN = 8,
    ERROR_INVALID_EMAIL = 11,
    ERROR_INVALID_PASSWORD = 12,
    ERROR_USER_NOT_FOUND = 14,
};

// The message for a failed online operation.
std::string_view ForError(int error);
// The message for a failed first sign-in at start.
std::string_view ForFirstSignInError(int error);

}  // namespace vellomir::AccountMessages
