/*
 * Checks the rules for an account's address and password, and the text shown for each error code.
 * Both parts are table tests over plain functions, with no scene or network. The address is judged
 * before the password, so when both are wrong the address problem is the one reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/save/AccountCheck.h"
#include "game/save/AccountMessages.h"

namespace vellomir {
namespace {

// An address needs exactly one @ and no spaces, control characters, commas or non-ASCII letters. A
// password needs at least 8 characters, counted as characters and not bytes, and no comma.
TEST(AccountCheck, AddressesAndPasswords) {
    struct Case { std::string email; std::string password; AccountProblem expected; };
    const std::vector<Case> cases = {
        {"player@example.com", "12345678", AccountProblem::None},
        {"@abc", "12345678", AccountProblem::None},  // either side may be empty
        {"player@", "12345678", AccountProblem::None},
        {"player@example.com", "1234567", AccountProblem::PasswordTooShort},
        {"player@example.com", "", AccountProblem::PasswordTooShort},
        {"player@example.com", "パスワード", AccountProblem::PasswordTooShort},  // 5 characters, 15 bytes
        {"player@example.com", "パスワードです。!", AccountProblem::None},
        {"player@example.com", "pass,word", AccountProblem::PasswordComma},
        {"playerexample.com", "12345678", AccountProblem::Email},
        {"a@b@c", "12345678", AccountProblem::Email},
        {"", "12345678", AccountProblem::Email},
        {"pla yer@example.com", "12345678", AccountProblem::Email},
        {"plåyer@example.com", "12345678", AccountProblem::Email},
        {"player@exa\tmple.com", "12345678", AccountProblem::Email},
        {"player@exa\x7Fmple.com", "12345678", AccountProblem::Email},
        {"pla,yer@example.com", "12345678", AccountProblem::Email},
        {"bad", "short", AccountProblem::Email},  // the address is told first
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckAccount(c.email, c.password), c.expected) << c.email << " / " << c.password;
    }
}

// Codes without a text of their own share the general communication error.
TEST(AccountMessages, ErrorCodes) {
    struct Case { int error; std::string_view message; };
    const std::vector<Case> cases = {
        {8, "このメールアドレスは\n登録済みです。"},
        {11, "メールアドレスが\n無効です。"},
        {12, "パスワードが\n無効です。"},
        {14, "このメールアドレスは\n未登録です。"},
        {1, "通信エラー\n通信環境の良い場所で\n再度お試しください。"},
        {9, "通信エラーが\n発生しました。"},
        {10, "通信エラーが\n発生しました。"},
        {13, "通信エラーが\n発生しました。"},
        {0, "通信エラーが\n発生しました。"},
    };
    for (const Case& c : cases) EXPECT_EQ(AccountMessages::ForError(c.error), c.message) << c.error;
    // The first sign-in words the same codes differently: 14 asks for a new registration here,
    // where ForError says the address is not registered.
    EXPECT_EQ(AccountMessages::ForFirstSignInError(14), "サーバーに\nデータがありません\n再登録が必要です。");
    EXPECT_EQ(AccountMessages::ForFirstSignInError(1), "同期に失敗\nオフラインで\n進めます。");
}

}  // namespace
}  // namespace vellomir
