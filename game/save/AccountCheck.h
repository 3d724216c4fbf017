#pragma once
// AccountCheck: whether an e-mail address and password may make an online save account.
#include <cstddef>
#include <string_view>

namespace vellomir {

enum class AccountProblem {
    None,
    Email,             // not exactly one at sign, or a space, control, non-ASCII character or comma
    PasswordTooShort,  // fewer than 8 characters
    PasswordComma,     // the save record is comma-separated, so neither text may hold a comma
};

inline constexpr std::size_t ACCOUNT_PASSWORD_MIN_LENGTH = 8;

// The first problem of the pair: the address, then the password's length, then its commas.
AccountProblem CheckAccount(std::string_view email, std::string_view password);

// Characters of a UTF-8 text (code points), as the player counts them.
std::size_t CountCharacters(std::string_view text);

}  // namespace vellomir
