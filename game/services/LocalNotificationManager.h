#pragma once
// LocalNotificationManager: the place of the come-back reminder (after 6 and 24 hours, with
// Production's COMEBACK_TITLE and COMEBACK_MESSAGE). The game schedules no notification: going to
// the background or coming back does nothing.
#include "game/base/Singleton.h"

namespace vellomir {

class LocalNotificationManager : public Singleton<LocalNotificationManager> {
public:
    static constexpr int ComeBackTime = 21600;
    static constexpr int ComeBackTime2 = 86400;
};

}  // namespace vellomir
