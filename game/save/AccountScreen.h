#pragma once
// AccountScreen: the application overlays the online save account uses (the screen lock with its
// loading icon, and the message dialog). The application hands the account managers one that drives
// its overlay managers; tests hand them a recorder.
#include <string_view>

namespace vellomir {

class AccountScreen {
public:
    virtual ~AccountScreen() = default;
    // Swallow every touch and show the loading icon while an online operation runs.
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    virtual void ShowMessage(std::string_view text) = 0;
    virtual bool IsMessageShown() const = 0;
};

}  // namespace vellomir
