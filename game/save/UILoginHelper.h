#pragma once
// UILoginHelper: the login form. The entry button is usable only for a user name and a password of at
// least 4 characters; pressing it freezes the form until it is enabled again.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace vellomir {

class LoginFormView;

class UILoginHelper : public engine::Component {
public:
    static constexpr std::size_t PASSWORD_MIN_LENGTH = 4;

    std::string userName() const;
    std::string passward() const;

    void Setup() { EnableAll(); }
    void EnableAll();
    // Freezes the form while the entry runs.
    void DisableAll();
    bool isPushEntry() const { return m_isPushEntry; }

    void UseView(std::shared_ptr<LoginFormView> view) { m_view = std::move(view); }

protected:
    void Update() override;

private:
    std::shared_ptr<LoginFormView> m_view;
    bool m_isPushEntry = false;
};

}  // namespace vellomir
