/*
 * Decides how an advertisement ends and reports that to the caller. Both placements and the
 * event-text kinds go through Present, which picks a set answer, the card presenter or the default
 * reward; Show then translates the outcome into event texts.
 */
#include "game/services/HouseAdService.h"

namespace vellomir {

std::optional<HouseAdService::Answer> HouseAdService::ParseAnswer(const std::string& text) {
    if (text == "reward") return Answer::Reward;
    if (text == "skip") return Answer::Skip;
    if (text == "fail") return Answer::Fail;
    return std::nullopt;
}

// With no answer set the comparison holds, so a named placement is ready.
bool HouseAdService::IsReady(const std::string& placement) {
    return !placement.empty() && s_answer != Answer::Fail;
}

void HouseAdService::Present(Kind kind, std::function<void(Outcome)> onClosed) {
    // A set answer takes precedence over the presenter.
    if (!s_answer && s_presenter) {
        s_presenter(kind, std::move(onClosed));
        return;
    }
    switch (s_answer.value_or(Answer::Reward)) {
        case Answer::Reward: onClosed(Outcome::Watched); break;
        case Answer::Skip: onClosed(Outcome::Closed); break;
        case Answer::Fail: onClosed(Outcome::Failed); break;
        // onClosed is never called here, so a waiting caller needs its own time limit.
        case Answer::Silent: break;
    }
}

void HouseAdService::ShowPlacement(const std::string& placement, std::function<void(Outcome)> onResult) {
    (void)placement;
    Present(Kind::Placement, std::move(onResult));
}

void HouseAdService::Show(Kind kind, std::function<void(const std::string&)> onEvent) {
    const bool isInterstitial = kind == Kind::Interstitial;
    Present(kind, [isInterstitial, onEvent = std::move(onEvent)](Outcome outcome) {
        // The event texts the phone's interstitial service sends, in its order.
        if (isInterstitial) {
            if (outcome == Outcome::Failed) return onEvent("LOADINTERFAILED");
            onEvent("DISPLAYEDINTER");
            onEvent("HIDDENINTER");
            return;
        }
        if (outcome == Outcome::Failed) return onEvent("LOADREWARDEDFAILED");
        onEvent("DISPLAYEDREWARDED");
        // Must precede "HIDDENREWARDED", on which the receiver decides between reward and failure.
        if (outcome == Outcome::Watched) onEvent("REWARDAPPROVEDINFO|1|coins");
        onEvent("HIDDENREWARDED");
    });
}

void HouseAdService::ShowBanner(bool isShown) {
    if (s_bannerPresenter) s_bannerPresenter(isShown);
}

}  // namespace vellomir
