#pragma once
// HouseAdService: our own local advertising service, standing in for the phone's: it shows the
// game's own cards instead of bought ones. It serves the three wrappers as their services would:
// placements with a finished / skipped / failed result (AdsManager), interstitials and rewarded
// videos that report by event texts (InterstitialAdsManager), and a bottom banner.
//
// Where no person can answer (headless) it answers at once as the command line chose (--ads);
// in the window a card presenter (the stage scene's HouseAdCards) shows the cards and answers when
// the player closes them. With neither, it answers as a reward.
#include <functional>
#include <optional>
#include <string>

namespace vellomir {

class HouseAdService {
public:
    enum class Answer { Reward, Skip, Fail, Silent };  // Silent: never answers (tests of the wait's time-out)
    enum class Kind { Placement, Interstitial, RewardedVideo };
    enum class Outcome { Watched, Closed, Failed };  // a card seen to its end, closed early, or not shown
    using Presenter = std::function<void(Kind kind, std::function<void(Outcome)> onClosed)>;
    using BannerPresenter = std::function<void(bool isShown)>;

    // The answer where no person can give one; none: the cards decide.
    static void SetAnswer(std::optional<Answer> answer) { s_answer = answer; }
    static std::optional<Answer> answer() { return s_answer; }
    // Parses "reward", "skip" or "fail".
    static std::optional<Answer> ParseAnswer(const std::string& text);
    static void SetPresenter(Presenter presenter) { s_presenter = std::move(presenter); }
    static void SetBannerPresenter(BannerPresenter presenter) { s_bannerPresenter = std::move(presenter); }

    // A placement is ready unless the answer is a failure.
    static bool IsReady(const std::string& placement);
    // Shows the placement; onResult hears Watched (finished), Closed (skipped) or Failed.
    static void ShowPlacement(const std::string& placement, std::function<void(Outcome)> onResult);
    // Shows an interstitial or a rewarded video; onEvent hears the service's event texts.
    static void Show(Kind kind, std::function<void(const std::string&)> onEvent);
    static void ShowBanner(bool isShown);

private:
    // What the card (or the answer) came to.
    static void Present(Kind kind, std::function<void(Outcome)> onClosed);

    static inline std::optional<Answer> s_answer;
    static inline Presenter s_presenter;
    static inline BannerPresenter s_bannerPresenter;
};

}  // namespace vellomir
