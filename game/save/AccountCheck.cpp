#include "game/save/AccountCheck.h"

#include <algorithm>

namespace vellomir {
namespace {

// Printable ASCII other than the space and the comma; either side of the at sign may be empty.
bool IsAddressPart(std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code > 0x20 && code < 0x7F && c != ',';
    });
}

bool IsValidAddress(std::string_view email) {
    const std::size_t at = email.find('@');
    if (at == std::string_view::npos || email.find('@', at + 1) != std::string_view::npos) return false;
    return IsAddressPart(email.substr(0, at)) && IsAddressPart(email.substr(at + 1));
}

}  // namespace

std::size_t CountCharacters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // skip continuation bytes
    }));
}

AccountProblem CheckAccount(std::string_view email, std::string_view password) {
    if (!IsValidAddress(email)) return AccountProblem::Email;
    if (CountCharacters(password) < ACCOUNT_PASSWORD_MIN_LENGTH) return AccountProblem::PasswordTooShort;
    if (password.find(',') != std::string_view::npos) return AccountProblem::PasswordComma;
    return AccountProblem::None;
}

}  // namespace vellomir
