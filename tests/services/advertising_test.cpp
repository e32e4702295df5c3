/*
 * Asks for rewarded videos, banners and interstitials, and checks what the callers are told, which
 * events and tips follow, and what is counted. A test first sets how the shell or the test
 * configuration answers, then makes requests, and then sends platform messages with tell or lets
 * time pass. Callbacks write to one list, so an expected list checks the order of the answers and
 * that none comes twice.
 */
#include "data/common_tools.h"
#include "data/db.h"
#include "engine/platform/device.h"
#include "services/ad_manager.h"
#include "services/advertising_proxy.h"
#include "services/sdk_config.h"
#include "services/services_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdvertisingTest : public ServicesTest {
protected:
    // Puts `who` before the result, to tell several requests apart. The callback holds `this`, so
    // it must not outlive the fixture.
    AdCallback noting(std::string who = {}) {
        return [this, who](const std::string& result) { answers.push_back(who + result); };
    }
    void request(const AdPlace& place, std::string who = {}) {
        AdManager::Instance().ShowRewardedVideo(noting(std::move(who)), place);
    }

    std::vector<std::string> answers;
};

TEST_F(AdvertisingTest, OnlyExactlySuccCountsAsWatchedAndIsAnsweredOnce) {
    shell().video = Shell::Video::Unanswered;
    // Wrong case, a trailing blank and an empty text each answer the caller with "fail". Just the
    // last of the four is booked, which is why both counts below are 1.
    for (const char* text : {"Succ", "succ ", "", "succ"}) {
        request("revive");
        tell("awSdk", "JavaCallShowAdSucc", text);
    }
    EXPECT_THAT(answers, ElementsAre("fail", "fail", "fail", "succ"));
    EXPECT_EQ(DB::Thinking().VideoShowNum(), 1);
    EXPECT_EQ(DB::Thinking().MaxLevelShowNum(), 1);
    EXPECT_EQ(lastEvent("Ads_Return").at("AdsType"), "revive");

    // No request is waiting now, so a repeated result must reach nobody.
    tell("awSdk", "JavaCallShowAdSucc", "succ");
    EXPECT_EQ(answers.size(), 4u);
}

TEST_F(AdvertisingTest, ANewRequestReplacesTheWaitingOneEvenFromInsideItsAnswer) {
    shell().video = Shell::Video::Unanswered;
    request("a", "first ");
    // Replaces "a", whose callback is then never called. The first message answers this request,
    // which asks for "c" from inside its own callback; the second answers "c". Clearing the
    // waiting callback after calling it, not before, would lose "c".
    AdManager::Instance().ShowRewardedVideo([this](const std::string&) { request("c", "third "); }, "b");
    tell("awSdk", "JavaCallShowAdSucc", "succ");
    tell("awSdk", "JavaCallShowAdSucc", "succ");
    EXPECT_THAT(answers, ElementsAre("third succ"));
}

TEST_F(AdvertisingTest, ARowThatIsUsedUpCoolingOrLockedRefusesAtOnce) {
    shell().video = Shell::Video::Watched;
    for (const int row : {1, 2, 99}) {
        request(row);
        frames();
        EXPECT_THAT(takeEvents(), ElementsAre("Ads_Click", "Ads_Suc", "Ads_Return")) << row;
    }
    answers.clear();
    // Row 5 was not watched in the loop above, so its refusal does not come from use. The refusals
    // send the click event alone, and show no tip.
    for (const int row : {1, 2, 5}) request(row);
    EXPECT_THAT(answers, ElementsAre("fail", "fail", "fail"));
    EXPECT_THAT(takeEvents(), ElementsAre("Ads_Click", "Ads_Click", "Ads_Click"));
    EXPECT_THAT(tips(), IsEmpty());
}

TEST_F(AdvertisingTest, WithNoVideoLoadedTheCallerFailsNothingIsBookedAndLoadingRepeats) {
    shell().video = Shell::Video::NoneLoaded;
    request(1);
    request(1);
    EXPECT_THAT(answers, ElementsAre("fail", "fail"));
    EXPECT_THAT(tips(), ElementsAre("tipText_09", "tipText_09"));
    EXPECT_THAT(takeEvents(), ElementsAre("Ads_Click", "Ads_Click"));
    // The failed requests used up nothing, so the row can still be asked for.
    EXPECT_TRUE(AdManager::Instance().canShow(1).open);

    seconds(19);
    EXPECT_EQ(timesCalled("loadAd"), 1);
    // 45 seconds have passed by now, and two more loads fall after the 19th, which fits a retry
    // about every 20 seconds.
    seconds(26);
    EXPECT_EQ(timesCalled("loadAd"), 3);

    // Once one has loaded, it is looked at again only after an hour.
    shell().video = Shell::Video::Watched;
    seconds(25);
    shell().video = Shell::Video::NoneLoaded;
    seconds(60);
    EXPECT_EQ(timesCalled("loadAd"), 3);
    host->away(3600);
    seconds(2);
    EXPECT_EQ(timesCalled("loadAd"), 4);
}

TEST_F(AdvertisingTest, TestModeDecidesReadinessAndIds) {
    SDKConfig& config = SDKConfig::Instance();
    EXPECT_EQ(Json::parse(AdvertisingProxy::GetInitParams()).at("RewardUnitID"), config.AdDesList.at(0).m_AdVideo);
    config.isTestAdmob = true;
    EXPECT_EQ(Json::parse(AdvertisingProxy::GetInitParams()).at("RewardUnitID"), "test-rewarded");

    // In test mode this setting, not the shell, says whether a video is ready. A lost network
    // gives another tip, and neither request gets as far as showAd.
    config.hasVideoResult = "fail";
    request("a");
    device().reachability = Reachability::NotReachable;
    request("a");
    EXPECT_THAT(answers, ElementsAre("fail", "fail"));
    EXPECT_THAT(tips(), ElementsAre("tipText_09", "tipText_connectionError"));
    EXPECT_EQ(timesCalled("showAd"), 0);
}

TEST_F(AdvertisingTest, AWaitingBannerShowsOnceUnlessHiddenOrBoughtOff) {
    SDKConfig& config = SDKConfig::Instance();
    config.isTestAdmob = true;
    AdManager& ads = AdManager::Instance();
    // Asks for a banner while none is ready, runs the given step, then makes one ready and waits.
    // It returns the running total, so the 1 below is one banner for two ShowBanner calls, after 0
    // for the hidden one.
    const auto bannersAfter = [&](auto whileNotReady) {
        config.videoResult = "fail";
        ads.ShowBanner();
        whileNotReady();
        config.videoResult = "succ";
        seconds(11);
        return DB::Thinking().BannerShowNum();
    };
    EXPECT_EQ(bannersAfter([&] { ads.HideBanner(); }), 0);
    EXPECT_EQ(bannersAfter([&] { ads.ShowBanner(); }), 1);
    EXPECT_EQ(lastEvent("Ads_Banner").at("AdsType"), "footer");

    // Owning one removeAd stops both kinds: the banner total stays at 1, and the interstitial's
    // caller is told "fail".
    CommonTools::reduce({reduceArg::material(DB::Mat().getMat("removeAd")->id, 1)}, true);
    ads.ShowBanner();
    ads.ShowInterstitial(noting(), "between");
    EXPECT_EQ(DB::Thinking().BannerShowNum(), 1);
    EXPECT_THAT(answers, ElementsAre("fail"));
}

TEST_F(AdvertisingTest, InterstitialResultsAndListenersArriveAsMessages) {
    AdvertisingProxy::Instance().RegisterInterstitialListener(
        noting("loaded"), nullptr, [this](const std::string&) { answers.push_back("shown"); });
    AdManager::Instance().ShowInterstitial(noting("closed "), 2);
    // The second round shows what lasts: the loaded listener answers again, while the shown
    // listener and the closing callback are used up by the first.
    for (int round = 0; round < 2; ++round) {
        tell("AdvertisingProxy", "OnInterstitialAdLoaded", "");
        tell("AdvertisingProxy", "OnInterstitialAdShow", "{}");
        tell("AdvertisingProxy", "OnInterstitialAdClose", R"({"Placement":"slowly","Status":"succ"})");
    }
    EXPECT_THAT(answers, ElementsAre("loaded", "shown", "closed succ", "loaded"));
    EXPECT_EQ(lastEvent("Ads_Interstitial").at("Ad_RV_Num"), 2);
    EXPECT_FALSE(AdManager::Instance().canShow(2).open);
}

}  // namespace
}  // namespace game
