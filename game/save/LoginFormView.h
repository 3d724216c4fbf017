#pragma once
// LoginFormView: the login form's controls (user name and password inputs with their texts, the entry
// and close buttons). A view on the UI toolkit implements it; the logic lives in UILoginHelper.
#include <string>

namespace vellomir {

class LoginFormView {
public:
    virtual ~LoginFormView() = default;
    virtual std::string UserName() const = 0;
    virtual std::string Password() const = 0;
    // The entry button, the close button and both inputs: enabled and white, or disabled and tinted
    // with the disabled button colour.
    virtual void SetAllEnabled(bool enabled) = 0;
    // The entry button alone, with the same tints.
    virtual void SetEntryEnabled(bool enabled) = 0;
};

}  // namespace vellomir
