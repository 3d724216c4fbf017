/*
 * Picks a fixed player text for a backend error code; the returned views point at constants, so
 * callers may keep them.
 */
#include "game/save/AccountMessages.h"

namespace vellomir::AccountMessages {

std::string_view ForError(int error) {
    switch (error) {
    case ERROR_EMAIL_TAKEN: return ALREADY_REGISTERED;
    case ERROR_INVALID_EMAIL: return INVALID_EMAIL;
    case ERROR_INVALID_PASSWORD: return INVALID_PASSWORD;
    case ERROR_USER_NOT_FOUND: return NOT_REGISTERED;
    case ERROR_CONNECTION: return CONNECTION_RETRY;
    // A code without its own case, such as 5, gets the general connection text.
    default: return CONNECTION_ERROR;
    }
}

std::string_view ForFirstSignInError(int error) {
    return error == ERROR_USER_NOT_FOUND ? FIRST_SIGN_IN_NO_DATA : FIRST_SIGN_IN_OFFLINE;
}

}  // namespace vellomir::AccountMessages
