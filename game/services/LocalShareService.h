#pragma once
// LocalShareService: the desktop's share service, standing in for the phone's share targets and
// system chooser. A presenter (the scene's share sheet) shows the post and reports success when the
// player saved its picture or copied its text; with no presenter (headless) nothing is shared and
// the log says so, which is a result other than success.
#include <functional>

#include "game/services/SNSCoopManager.h"

namespace vellomir {

class LocalShareService {
public:
    using Presenter = std::function<void(SNSCoopManager::Post post, std::function<void()> onSuccess)>;

    static void SetPresenter(Presenter presenter) { s_presenter = std::move(presenter); }
    static bool HasPresenter() { return static_cast<bool>(s_presenter); }
    static void Share(SNSCoopManager::Post post, std::function<void()> onSuccess);

private:
    static inline Presenter s_presenter;
};

}  // namespace vellomir
