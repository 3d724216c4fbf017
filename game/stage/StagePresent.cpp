// StageManager: presents earned at the end of a run and the movie offer that pays them.
#include <chrono>
#include <ctime>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/InterstitialAdsManager.h"
#include "game/tuning/StageParamManager.h"
#include "game/hud/StageUIManager.h"
#include "game/menu/MenuUIManager.h"
#include "game/menu/StageShopManager.h"
#include "game/save/SaveDataManager.h"
#include "game/stage/StageManager.h"
#include "game/tutorial/TutorialManager.h"

namespace vellomir {
// The local wall-clock time in ticks of 100 nanoseconds, on the scale where the Unix epoch has the
// value of the constant. The result is only comparable with stamps made the same way.
std::int64_t StageManager::LocalNowTicks() {
    constexpr std::int64_t TICKS_AT_UNIX_EPOCH = 621355968000000000;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    // tm_gmtoff is the offset from UTC in seconds, daylight saving included, and a second has
    // 10,000,000 ticks; an offset of one hour adds 36,000,000,000.
    return TICKS_AT_UNIX_EPOCH + sinceEpoch + static_cast<std::int64_t>(local.tm_gmtoff) * 10'000'000;
}

std::int64_t StageManager::PresentGold(std::int64_t score, int k) {
    // With k running over the random width, the percentage spreads around PRESENT_RATIO, starting
    // half a width below it at k = 0.
    const int percent = PRESENT_RATIO - PRESENT_RANDOM_WIDTH / 2 + k;
    // The fraction is cut off: a score of 1,000 at 30 percent gives 300, and 1,001 gives 300 too.
    return static_cast<std::int64_t>(static_cast<float>(score) * static_cast<float>(percent) / 100.0f);
}

// Sets a present only when the tutorial, stage, interval and score conditions all hold; otherwise
// both the stored time and m_presentGold keep their values.
void StageManager::CheckPresent() {
    SaveDataManager& save = *SaveDataManager::I();
    const std::int64_t now = LocalNowTicks();
    // Ticks to seconds: a difference of 18,000,000,000 ticks is 1,800 seconds.
    const double since = static_cast<double>(now - save.presentGetTimeTick()) / 10'000'000.0;
    if (!TutorialManager::IsTutorialClear(TutorialId::ShopEnd) || m_run.m_nowStageNo < PRESENT_START_STAGE ||
        since < PRESENT_INTERVAL || m_score <= 0)
        return;
    // Written by the payout's save that follows.
    save.presentGetTimeTick() = now;
    m_presentGold = PresentGold(m_score, engine::Random::Range(0, PRESENT_RANDOM_WIDTH));
}

void StageManager::ShowEndMenu() {
    MenuUIManager& menu = *MenuUIManager::I();
    menu.ShowEndButtons(true);
    StageUIManager::I()->ShowPresentButton(m_presentGold > 0);
    menu.ShowShopUp(StageShopManager::I()->IsDamageUp());
}

// Only shows the offer. m_presentGold is kept, so OnPushMovieClose can put the present button back
// when the player declines.
void StageManager::OnPushPresent() {
    MenuUIManager::I()->ShowEndButtons(false);
    StageUIManager& hud = *StageUIManager::I();
    hud.ShowMovieButton(true);
    hud.ShowResultMenu(false);
    hud.ShowPresentButton(false);
    hud.SetPresentGold(m_presentGold);
}

void StageManager::OnPushMovieClose() {
    MenuUIManager::I()->ShowEndButtons(true);
    StageUIManager& hud = *StageUIManager::I();
    hud.ShowPresentButton(m_presentGold > 0);
    hud.ShowMovieButton(false);
    hud.ShowResultMenu(true);
}

void StageManager::OnPushMovie() {
    AnalyticsManager::I()->EntryCustomEventPlayMovie();
    // A movie watched for a present also restarts the count that WaitAds checks, which puts off
    // the next advertisement.
    m_adsTime = 0.0f;
    engine::Ref<StageManager> self(this);
    auto back = [] {
        StageUIManager& hud = *StageUIManager::I();
        hud.ShowMovieButton(false);
        hud.ShowResultMenu(true);
        hud.ShowPresentButton(false);
    };
    auto onReward = [self, back] {
        if (!self) return;
        back();
        // The present is cleared in the completion callback and before ShowEndMenu, which would
        // otherwise show the present button again.
        self->StartAddGold(self->m_presentGold, true, [self] {
            if (!self) return;
            self->m_presentGold = 0;
            self->ShowEndMenu();
        });
    };
    auto onFailed = [self, back] {
        if (!self) return;
        back();
        self->m_presentGold = 0;  // the present is lost
        self->ShowEndMenu();
    };
    PlayMovie(std::move(onReward), std::move(onFailed));
}

void StageManager::PlayMovie(std::function<void()> onReward, std::function<void()> onFailed) {
    InterstitialAdsManager::I()->PlayRewardedVideo(std::move(onReward), std::move(onFailed));
}

// Returns at once until m_adsTime has reached the threshold. After that it shows one advertisement
// and waits for its answer, one check per frame, up to the time-out.
engine::Routine StageManager::WaitAds() {
    if (m_adsTime < StageParamManager::ADS_ONEPLAY_END) co_return;
    m_adsTime = 0.0f;
    // Shared with the handlers: an answer that comes after the time-out finds the wait gone.
    auto isDone = std::make_shared<bool>(false);
    auto done = [isDone] { *isDone = true; };
    if (s_IsInterstitial) InterstitialAdsManager::I()->ShowInterstitial(done);
    else AdsManager::I()->ShowRewardedAd(done, done, "video");
    // Flipped after each request, so interstitial and rewarded advertisements take turns.
    s_IsInterstitial = !s_IsInterstitial;
    // The steady clock keeps the time-out independent of changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    while (!*isDone) {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= s_adsWaitTimeout) {
            // An advertisement that never reports back must not hold the way back to play.
            engine::Log::Warning("The advertisement did not report back; going on without it");
            break;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace vellomir
