#pragma once
// GSCManager: the games service (leaderboards, achievements). The desktop has no games service, so
// the sign-in the title asks for fails at once and says so in the debug log.
#include "game/base/Singleton.h"

namespace vellomir {

class GSCManager : public Singleton<GSCManager> {
public:
    // Signs the local user in unless already signed in; logs "Success!!" or "Failerd".
    void Auth();
    bool IsAuth() const { return m_isAuth; }

private:
    bool m_isAuth = false;
};

}  // namespace vellomir
