/*
 * Passes the post and its success callback to the presenter; without one it logs where the picture
 * stays and never calls the callback.
 */
#include "game/services/LocalShareService.h"

#include "engine/core/Log.h"

namespace vellomir {

void LocalShareService::Share(SNSCoopManager::Post post, std::function<void()> onSuccess) {
    if (!s_presenter) {
        engine::Log::Info("Share: no share sheet here; the picture stays in " + SNSCoopManager::SSPath(SNSCoopManager::SSFileName()).string());
        return;
    }
    s_presenter(std::move(post), std::move(onSuccess));
}

}  // namespace vellomir
