#pragma once
// AuthDialogView: what the account dialog shows (its root, the address and password fields, the OK
// button's two images). A view on the UI toolkit implements it; the logic lives in AuthDialogManager.
#include <string>

namespace vellomir {

class AuthDialogView {
public:
    virtual ~AuthDialogView() = default;
    virtual bool IsShown() const = 0;
    virtual void SetShown(bool shown) = 0;
    virtual std::string Email() const = 0;
    virtual std::string Password() const = 0;
    // Empties both fields and activates them.
    virtual void ResetFields() = 0;
    // The OK button's images: white when usable, the disabled button colour otherwise.
    virtual void TintOK(bool usable) = 0;
};

}  // namespace vellomir
