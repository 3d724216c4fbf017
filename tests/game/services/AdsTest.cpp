// The advertising wrappers over the local house service: the event-text rules of the interstitial
// service, the placement results, and the banner held at most once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/services/AdsManager.h"
#include "game/services/BannerAdsManager.h"
#include "game/services/HouseAdService.h"
#include "game/services/InterstitialAdsManager.h"
#include "support/ManualFrame.h"

namespace vellomir {
namespace {

// Runs three ad components on one object against a local house service and checks which callbacks
// run, and in what order. Callbacks made by Note append a word to m_calls, so a test makes a
// request, may feed event texts to the component, and compares the list. The answer is held by
// HouseAdService itself, not by the components, and must be chosen before the request, because a
// request can run its callback before it returns. The banner is checked through a presenter
// function that records show and hide calls.
class Ads : public ::testing::Test {
protected:
    void SetUp() override {
        HouseAdService::SetAnswer(HouseAdService::Answer::Reward);
        auto& object = engine::GameObject::Create("Ads");
        m_inter = &object.AddComponent<InterstitialAdsManager>();
        m_ads = &object.AddComponent<AdsManager>();
        m_banner = &object.AddComponent<BannerAdsManager>();
    }
    // The answer is static state of the service, so without this reset it would carry over into
    // whatever test runs next.
    void TearDown() override { HouseAdService::SetAnswer(std::nullopt); }

    // Records which callbacks ran, in order.
    std::function<void()> Note(const char* what) {
        // The lambda keeps the bare pointer and turns it into a string when it runs, so what must
        // still be alive then; the string literals passed here are.
        return [this, what] { m_calls.push_back(what); };
    }

    // As a member it is constructed before SetUp runs, so it is already there when the object is
    // created.
    testing_support::ManualFrame m_frame;
    InterstitialAdsManager* m_inter = nullptr;
    AdsManager* m_ads = nullptr;
    BannerAdsManager* m_banner = nullptr;
    std::vector<std::string> m_calls;
};

// Each sequence of event texts after a request, and the callbacks it must run.
TEST_F(Ads, EventTextsRunTheRightCallbackOnce) {
    struct Case {
        const char* name;
        bool isVideo;
        std::vector<std::string> events;
        std::vector<std::string> calls;
    };
    // LOADINTERFAILEDX must run nothing although it starts with a known text, while the approval
    // text is recognised with its |25|coins tail.
    const Case cases[] = {
        {"video closed without approval fails", true, {"DISPLAYEDREWARDED", "HIDDENREWARDED"}, {"failed"}},
        {"approved then hidden rewards once", true, {"REWARDAPPROVEDINFO|25|coins", "HIDDENREWARDED"}, {"reward"}},
        {"video that fails to load", true, {"LOADREWARDEDFAILED"}, {"failed"}},
        {"loaded and displayed say nothing", true, {"LOADEDREWARDED"}, {}},
        {"interstitial hidden completes", false, {"DISPLAYEDINTER", "LOADEDINTER", "HIDDENINTER"}, {"complete"}},
        {"interstitial that fails to load completes", false, {"LOADINTERFAILED"}, {"complete"}},
        {"unknown texts are ignored", false, {"SOMETHINGELSE", "LOADINTERFAILEDX"}, {}},
    };
    HouseAdService::SetAnswer(HouseAdService::Answer::Silent);  // only the case's texts arrive
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_calls.clear();
        if (c.isVideo) m_inter->PlayRewardedVideo(Note("reward"), Note("failed"));
        else m_inter->ShowInterstitial(Note("complete"));
        // The texts go straight to the receiving method, one after another with no frame between
        // them.
        for (const std::string& ev : c.events) m_inter->OnAdEventReceived(ev);
        EXPECT_EQ(m_calls, c.calls);
    }
    // A stored completion stays until the next request replaces it: a later preload's failure reaches it.
    m_calls.clear();
    m_inter->ShowInterstitial(Note("complete"));
    m_inter->OnAdEventReceived("HIDDENINTER");
    m_inter->OnAdEventReceived("LOADINTERFAILED");
    EXPECT_EQ(m_calls, (std::vector<std::string>{"complete", "complete"}));
}

TEST_F(Ads, TheHouseServiceAnswersAsTheCommandLineChose) {
    struct Case {
        HouseAdService::Answer answer;
        // The callbacks expected from two separate requests under the same answer:
        // PlayRewardedVideo, then ShowRewardedAd.
        std::vector<std::string> video, placement;
    };
    const Case cases[] = {
        {HouseAdService::Answer::Reward, {"reward"}, {"reward"}},
        {HouseAdService::Answer::Skip, {"failed"}, {"reward"}},  // a skipped placement counts as watched
        {HouseAdService::Answer::Fail, {"failed"}, {"failed"}},
    };
    for (const Case& c : cases) {
        HouseAdService::SetAnswer(c.answer);
        m_calls.clear();
        m_inter->PlayRewardedVideo(Note("reward"), Note("failed"));
        // No frame runs between request and comparison, so the callback has to run inside the
        // call.
        EXPECT_EQ(m_calls, c.video);
        m_calls.clear();
        m_ads->ShowRewardedAd(Note("reward"), Note("failed"), "video");
        EXPECT_EQ(m_calls, c.placement);
    }
    EXPECT_EQ(HouseAdService::ParseAnswer("skip"), HouseAdService::Answer::Skip);
    EXPECT_FALSE(HouseAdService::ParseAnswer("maybe"));
}

TEST_F(Ads, APlacementNotReadyFailsAtOnceAndStoresNothing) {
    m_ads->ShowRewardedAd(Note("reward"), Note("failed"), "");
    EXPECT_EQ(m_calls, std::vector<std::string>{"failed"});
    // Nothing was stored: a late result runs nothing.
    m_ads->HandleShowResult(HouseAdService::Outcome::Watched);
    // The list was not cleared in between, so the single entry shows that the late Watched result
    // added nothing.
    EXPECT_EQ(m_calls, std::vector<std::string>{"failed"});
}

TEST_F(Ads, ABannerIsHeldAtMostOnce) {
    std::vector<bool> shown;
    // The presenter holds a reference to the local vector, so it must be removed before this test
    // returns.
    HouseAdService::SetBannerPresenter([&shown](bool isShown) { shown.push_back(isShown); });
    m_banner->RequestBanner();
    m_banner->RequestBanner();
    EXPECT_TRUE(m_banner->isBannerShown());
    m_banner->CloseBanner();
    m_banner->CloseBanner();
    // Four calls leave two entries: the second request and the second close present nothing.
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    HouseAdService::SetBannerPresenter(nullptr);
}

}  // namespace
}  // namespace vellomir
