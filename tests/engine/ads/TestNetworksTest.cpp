/*
 * Takes ads of three services through loading, showing and closing, and counts frames to pin down
 * when each step happens. A frame lasts 1/60 s here, so the default 1.5 s load takes 90 frames and
 * the video service's 2 s take 120. The services share one AdScreen, which the tests ask what is
 * showing, while callbacks write into a local list that gives their order. State on the screen
 * changes at the call, but the matching callback needs one more frame.
 */
#include "app/Controls.h"
#include "engine/ads/AdMobAds.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/AdScreen.h"
#include "engine/ads/AudienceNetwork.h"
#include "engine/ads/VideoAds.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {
namespace {

// The local test networks as the game meets them: loads take their time and fill or fail by the
// settings, every callback comes in a later frame, shown ads cover the screen until the player
// closes or skips them, and nothing is heard from an ad once it is destroyed.
AdSettings settings() {
    // The fill list is used up one request at a time: an ad's first load fills and its second
    // fails with this error. The other services keep their defaults.
    AdSettings s;
    s.admob.fill = {true, false};
    s.admob.error = "No ad for you";
    return s;
}

class TestNetworksTest : public GameFixture {
protected:
    TestNetworksTest() : GameFixture(false, PlatformKind::Desktop, false, 1280, 720, settings()) {
        scene("Empty", R"({"objects": [{"name": "Holder"}]})");
        load("Empty");
        frames(1);
    }
    AdScreen& screen() { return engine->get<AdScreen>(); }
    // Empty when no ad covers the screen, so the tests can read it as a yes or no as well as
    // compare it with a kind.
    std::optional<AdScreen::Kind> shown() { return screen().showing(); }
    void note(std::vector<std::string>& events, const std::string& what) { events.push_back(what); }
    static AdRequest request() { return AdRequest::Builder().addExtra("color_bg", "9B30FF").build(); }
};

TEST_F(TestNetworksTest, AnAdMobInterstitialLoadsShowsOnceAndClosesInLaterFrames) {
    auto ad = engine->get<AdMobAds>().createInterstitial("unit-1");
    std::vector<std::string> events;
    ad->onAdLoaded.add([&] { note(events, "loaded"); });
    ad->onAdFailedToLoad.add([&](const std::string& e) { note(events, "failed: " + e); });
    ad->onAdOpening.add([&] { note(events, "opening"); });
    ad->onAdClosed.add([&] { note(events, "closed"); });
    ad->loadAd(request());
    EXPECT_TRUE(
        engine->log().seen(R"(AdMob test network: interstitial request for "unit-1" with "color_bg" = "9B30FF")"));
    // One frame short of the load time: 89 / 60 is about 1.48 s, and the next frame reaches 1.5 s.
    frames(89);
    EXPECT_FALSE(ad->isLoaded());
    frames(1);
    EXPECT_TRUE(ad->isLoaded()) << "1.5 s after the request";
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});

    ad->show();
    EXPECT_EQ(shown(), AdScreen::Kind::Interstitial);
    EXPECT_TRUE(engine->suspended());
    EXPECT_FALSE(ad->isLoaded()) << "shown once";
    EXPECT_EQ(events.size(), 1u) << "the opening comes in a later frame";
    frames(1);
    EXPECT_EQ(events.back(), "opening");
    // The press takes the ad down and resumes the engine at once. The last event is still
    // "opening" until the next frame delivers "closed".
    ASSERT_EQ(pressControl(engine->world(), "CloseAd"), Press::Fired);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(engine->suspended());
    EXPECT_EQ(events.back(), "opening");
    frames(1);
    EXPECT_EQ(events.back(), "closed");

    ad->loadAd(request());
    frames(90);
    EXPECT_EQ(events.back(), "failed: No ad for you") << "the second entry of the fill list";
    ad->destroy();
    ad->loadAd(request());
    // More than twice the 90 frames a load takes, so a late answer would have had time to arrive.
    frames(200);
    EXPECT_EQ(events.back(), "failed: No ad for you") << "a destroyed ad is heard of no more";
}

TEST_F(TestNetworksTest, ABannerShowsOnceLoadedUntilHiddenOrDestroyed) {
    auto banner = engine->get<AdMobAds>().createBannerView("unit-2", AdSize::SmartBanner, AdPosition::Bottom);
    int loaded = 0;
    banner->onAdLoaded.add([&] { ++loaded; });
    banner->loadAd(request());
    EXPECT_TRUE(engine->log().seen(
        R"(AdMob test network: banner request (SmartBanner) for "unit-2" with "color_bg" = "9B30FF")"));
    frames(89);
    EXPECT_FALSE(screen().bannerShowing());
    frames(1);
    EXPECT_TRUE(screen().bannerShowing());
    EXPECT_EQ(loaded, 1);
    // A frame passes before the banner's rectangle is read, so that the layout has placed it.
    frames(1);
    const Rect r = path("House Banner").getComponent<UiRect>()->screenRect();
    // The banner is 50 layout units high, and the factor turns them into pixels of the 1280 by 720
    // view. Its lower edge lies at 720 because y grows downwards.
    const float unit = UiLayout::scaleFactor(1280, 720);
    EXPECT_NEAR(r.width, 1280.0f, 0.5f);
    EXPECT_NEAR(r.height, 50.0f * unit, 0.5f);
    EXPECT_NEAR(r.y + r.height, 720.0f, 0.5f);
    EXPECT_FALSE(engine->suspended()) << "a banner leaves the game running";
    // Hiding and showing again take effect without a frame or a new load, since the banner stays
    // loaded.
    banner->hide();
    EXPECT_FALSE(screen().bannerShowing());
    banner->show();
    EXPECT_TRUE(screen().bannerShowing());
    banner->destroy();
    EXPECT_FALSE(screen().bannerShowing());
}

TEST_F(TestNetworksTest, AudienceCallbacksNeedARegistrationAndARewardedVideoIsConfirmedOnlyWhenWatched) {
    auto video = engine->get<AudienceNetwork>().createRewardedVideo("placement-r");
    std::vector<std::string> events;
    video->didLoad = [&] { note(events, "loaded"); };
    video->willLogImpression = [&] { note(events, "impression"); };
    video->didSucceed = [&] { note(events, "validated"); };
    video->didFail = [&] { note(events, "not validated"); };
    video->didClose = [&] { note(events, "closed"); };
    video->activityDestroyed = [&] { note(events, "gone"); };
    video->loadAd();
    // The load completes here with no registration, so its "loaded" is dropped and not kept for
    // later: the first list below begins with "impression". The ad itself is loaded all the same
    // and can be shown.
    frames(90);
    EXPECT_TRUE(events.empty()) << "not registered";
    EXPECT_TRUE(
        engine->log().seen(R"(Audience Network test network: rewarded video request for placement "placement-r")"));

    video->registerForCallbacks(path("Holder"));
    ASSERT_TRUE(video->show());
    EXPECT_EQ(shown(), AdScreen::Kind::Video);
    EXPECT_TRUE(path("House Ad/Card/Mark/Text").getComponent<UiText>()->text == "REWARDED VIDEO");
    frames(60 * 5);
    EXPECT_FALSE(shown()) << "a video ends by itself after 5 s";
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"impression", "validated", "closed", "gone"}));

    // The same video is loaded and shown a second time. Its registration still holds, so this time
    // "loaded" is heard too.
    events.clear();
    video->loadAd();
    frames(90);
    ASSERT_TRUE(video->show());
    // 119 frames are just under 2 s, and the skip control appears with the 120th. Skipping then
    // reports "not validated" where watching to the end reported "validated".
    frames(119);
    EXPECT_FALSE(findControl(engine->world(), "SkipAd")) << "not before 2 s";
    frames(1);
    ASSERT_EQ(pressControl(engine->world(), "SkipAd"), Press::Fired);
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "impression", "not validated", "closed", "gone"}));
}

TEST_F(TestNetworksTest, TheVideoServiceIsReadyAfterItsInitialisationAndReportsHowAVideoEnded) {
    VideoAds& service = engine->get<VideoAds>();
    EXPECT_TRUE(service.isSupported());
    EXPECT_FALSE(service.isReady());
    // Initialising also starts the first load, so no separate load call is needed before the
    // service becomes ready.
    service.initialize("game-7");
    EXPECT_TRUE(service.isInitialized());
    EXPECT_TRUE(engine->log().seen(R"(Ovant test service: video request for placement "rewardedVideo")"));
    frames(119);
    EXPECT_FALSE(service.isReady());
    frames(1);
    EXPECT_TRUE(service.isReady());
    EXPECT_TRUE(service.isReady("rewardedVideo"));

    std::vector<ShowResult> results;
    service.show("rewardedVideo", {[&](ShowResult r) { results.push_back(r); }});
    EXPECT_EQ(shown(), AdScreen::Kind::Video);
    EXPECT_FALSE(service.isReady("rewardedVideo"));
    frames(120);
    // The key goes down and up between two frames, and the tap must still count as a skip.
    engine->get<Input>().pressKey("escape");
    engine->get<Input>().releaseKey("escape");
    frames(3);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped}) << "Escape skips once it may";
    frames(120);
    EXPECT_TRUE(service.isReady("rewardedVideo")) << "it loaded another after the show";

    service.show("", {[&](ShowResult r) { results.push_back(r); }});
    // The video runs its full 300 frames, and one more delivers the result.
    frames(60 * 5 + 1);
    EXPECT_EQ(results.back(), ShowResult::Finished);
    // The previous video has only just ended and its replacement needs 120 frames to load. The
    // show therefore reports Failed a frame later and puts nothing on the screen.
    service.show("", {[&](ShowResult r) { results.push_back(r); }});
    frames(1);
    EXPECT_EQ(results.back(), ShowResult::Failed) << "not ready yet";
    EXPECT_FALSE(shown());
}

class VideoSettingsTest : public GameFixture {
protected:
    // Static because its result is an argument to the base constructor, which runs before this
    // object is built.
    static AdSettings failing() {
        AdSettings s;
        s.video.result = ShowResult::Failed;
        return s;
    }
    VideoSettingsTest() : GameFixture(false, PlatformKind::Desktop, false, 1280, 720, failing()) {}
};

TEST_F(VideoSettingsTest, AVideoSetToFailNeverReachesTheScreen) {
    VideoAds& service = engine->get<VideoAds>();
    service.initialize("game-7");
    frames(120);
    // Only the result is set to Failed; the fill keeps its default, so the video still loads and
    // the service is ready.
    ASSERT_TRUE(service.isReady());
    std::vector<ShowResult> results;
    service.show("", {[&](ShowResult r) { results.push_back(r); }});
    EXPECT_FALSE(engine->get<AdScreen>().showing());
    frames(1);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
}

}  // namespace
}  // namespace furrow::test
