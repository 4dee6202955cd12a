/*
 * Keeps one ad manager alive across scene loads and shows ads from authored sequences of networks.
 * A ShowSequence call takes the next slot of a sequence, and when that network reports that it
 * showed nothing, the sequence's failover network gets one try. The interstitial and rewarded ads
 * are loaded ahead of time; their callbacks set the loaded flags that the show methods test. awake
 * has to run before anything that uses adMob, and initialize copies the authored ids before any
 * network is asked for an ad.
 */
#include "game/ads/AdManager.h"

#include "engine/ads/AdMobAds.h"
#include "engine/ads/AudienceAd.h"
#include "engine/ads/AudienceNetwork.h"
#include "engine/ads/AudienceRewardedVideoAd.h"
#include "engine/ads/VideoAds.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObjects.h"
#include "game/ads/AdMob.h"
#include "game/platform/GameServices.h"

namespace furrow {

void AdManager::describe(ComponentRegistry& registry) {
    // The fields hold authored values, the runtime entries state that changes in play. The aS...
    // ids are authored, and initialize copies them to the runtime ids of the same name, which the
    // requests use.
    registry.add<AdManager>("AdManager")
        .field("adSequences", &AdManager::adSequences)
        .field("admobBanner", &AdManager::admobBanner)
        .field("admobBannerSize", &AdManager::admobBannerSize)
        .field("admobBannerPosition", &AdManager::admobBannerPosition)
        .field("aSAdmobBannerID", &AdManager::aSAdmobBannerID)
        .field("aSAdmobInterstitialID", &AdManager::aSAdmobInterstitialID)
        .field("aSChartboostID", &AdManager::aSChartboostID)
        .field("aSChartboostSignature", &AdManager::aSChartboostSignature)
        .field("aSOvantAdsID", &AdManager::aSOvantAdsID)
        .field("FbBannerID", &AdManager::FbBannerID)
        .field("FbInterstitialID", &AdManager::FbInterstitialID)
        .field("FbNativeID", &AdManager::FbNativeID)
        .field("FbNativeBannerID", &AdManager::FbNativeBannerID)
        .field("FbRewardedID", &AdManager::FbRewardedID)
        .field("isRewardedUsed", &AdManager::isRewardedUsed)
        .runtime("currentSeqNum", &AdManager::currentSeqNum)
        .runtime("initialized", &AdManager::initialized)
        .runtime("isLoaded", &AdManager::isLoaded)
        .runtime("didClose", &AdManager::didClose)
        .runtime("isLoadedRewarded", &AdManager::isLoadedRewarded)
        .runtime("didCloseRewarded", &AdManager::didCloseRewarded)
        .runtime("admobBannerID", &AdManager::admobBannerID)
        .runtime("admobInterstitialID", &AdManager::admobInterstitialID)
        .runtime("chartboostID", &AdManager::chartboostID)
        .runtime("chartboostSignature", &AdManager::chartboostSignature)
        .runtime("ovantAdsID", &AdManager::ovantAdsID)
        .runtime("initAdmobBanner", &AdManager::initAdmobBanner)
        .runtime("initAdmobInterstitial", &AdManager::initAdmobInterstitial)
        .operation("ShowSequence", &AdManager::ShowSequence)
        .operation("ShowBanner", &AdManager::ShowBanner)
        .operation("HideBanner", &AdManager::HideBanner)
        .operation("LoadFbRewardedVideo", &AdManager::LoadFbRewardedVideo);
}

// Set by awake, start or Instance, whichever comes first, and cleared only when the manager it
// points to is destroyed.
AdManager* AdManager::_instance = nullptr;

namespace {

// The first manager anywhere in the loaded scenes, active ones only.
AdManager* findManager(const SceneObjects& objects) {
    for (GameObject* root : objects.roots())
        if (AdManager* m = root->getComponentInChildren<AdManager>()) return m;
    return nullptr;
}

}  // namespace

AdManager::AdManager() = default;

AdManager::~AdManager() = default;

void AdManager::log(const std::string& line) const { services(*this).log.write(line); }

void AdManager::survive() {
    // Only a root survives scene loads: the manager's whole object tree does.
    Transform* root = &transform();
    while (root->parent()) root = root->parent();
    root->gameObject().markPersistent();
}

// Null when no manager is set and none is found in the scenes. One found here is kept across scene
// loads at once, without waiting for its own awake or start.
AdManager* AdManager::Instance(GameServices& game) {
    if (!_instance) {
        _instance = findManager(game.objects);
        if (_instance) _instance->survive();
    }
    if (_instance) _instance->initialize();
    return _instance;
}

void AdManager::awake() {
    // Made before initialize runs, since that may request a banner through it.
    adMob = std::make_unique<AdMob>(services(*this).admob, services(*this).log);
    // A later manager, such as one in a scene loaded again, gives way to the first. The flag makes
    // its start do nothing, so it cannot claim _instance or load ads.
    if (_instance && _instance != this) {
        duplicate_ = true;
        services(*this).objects.destroy(gameObject());
        return;
    }
    _instance = this;
    initialize();
    survive();
}

void AdManager::start() {
    if (duplicate_) return;
    _instance = this;
    initialize();
    survive();
    // Queued under the same name as the reload in ShowFbInterstitial. Until this load succeeds,
    // isLoaded stays false and an interstitial slot fails over.
    startSequence("LoadFbInterstitial", kFirstInterstitialLoad, [this] { LoadFbInterstitial(); });
    // Loaded here, so that a rewarded-video slot can show.
    LoadFbRewardedVideo();
}

// The ads' callbacks hold a pointer to this manager, so the ads are disposed with it. Either may
// be null if no load has run. The last test lets a duplicate go without clearing the surviving
// manager's _instance.
void AdManager::onDestroy() {
    if (interstitialAd) interstitialAd->dispose();
    if (rewardedVideoAd) rewardedVideoAd->dispose();
    if (_instance == this) _instance = nullptr;
}

// Runs its work once, though the log line is written on every call. Changes made to the authored
// ids after that do not reach the runtime ones.
void AdManager::initialize() {
    log("initialize called...");
    if (initialized) return;
    admobBannerID = aSAdmobBannerID;
    admobInterstitialID = aSAdmobInterstitialID;
    chartboostID = aSChartboostID;
    chartboostSignature = aSChartboostSignature;
    ovantAdsID = aSOvantAdsID;
    if (admobBanner) initializeAdmobBanner();
    initialized = true;
}

void AdManager::initializeAdmobBanner() {
    if (initAdmobBanner) return;
    // The size is carried over to AdSize by number, so the two enums must keep the same values up
    // to SmartBanner. A size outside that range requests nothing, yet the banner still counts as
    // initialized and is not tried again.
    const auto size = static_cast<std::int32_t>(admobBannerSize);
    if (size >= 0 && size <= static_cast<std::int32_t>(BannerSize::SmartBanner))
        adMob->RequestBanner(admobBannerID, static_cast<AdSize>(size), admobBannerPosition);
    initAdmobBanner = true;
}

void AdManager::ShowSequence(int sequenceId) {
    if (sequenceId < 0 || sequenceId >= static_cast<int>(adSequences.size())) return;
    // Recorded even if the sequence then shows nothing, because ShowDefaultFailover looks up its
    // failover by this number.
    currentSeqNum = sequenceId;
    AdSequence& s = adSequences[static_cast<size_t>(sequenceId)];
    if (s.adSequence.empty()) return;
    // A stored count outside the sequence starts it over. With three slots, a count of 2 shows the
    // third slot and wraps to (2 + 1) % 3 = 0; a count of 7 shows the first and becomes 1.
    const int index = s.Count() >= 0 && s.Count() < static_cast<int>(s.adSequence.size()) ? s.Count() : 0;
    const AdNetwork chosen = s.adSequence[static_cast<size_t>(index)];
    // Returns before the count moves on, so the skipped call does not use up a slot. IsFirst is
    // asked only when skipFirst is set.
    if (s.skipFirst && s.IsFirst()) return;
    s.Count((index + 1) % static_cast<int>(s.adSequence.size()));
    log(std::to_string(s.Count()));
    log(adNetworkName(chosen));
    // A failover equal to the chosen network is not tried, as it has just failed. The failover's
    // own result is ignored, so there is no third try.
    if (!showAdNetwork(chosen) && chosen != s.failOver) showAdNetwork(s.failOver);
}

// Shows the failover of the sequence asked for last, unless `current` is that failover already.
// Before any valid sequence number is set it does nothing.
void AdManager::ShowDefaultFailover(AdNetwork current) {
    if (currentSeqNum < 0 || currentSeqNum >= static_cast<int>(adSequences.size())) return;
    const AdNetwork failOver = adSequences[static_cast<size_t>(currentSeqNum)].failOver;
    if (current != failOver) showAdNetwork(failOver);
}

// False means nothing was shown, which is what sends ShowSequence to the failover.
bool AdManager::showAdNetwork(AdNetwork network) {
    switch (network) {
        case AdNetwork::ADMOBINTERSTITIAL: return ShowAdmobInterstitial();
        case AdNetwork::OVANTADS: return ShowOvantAds();
        case AdNetwork::FACEBOOKINTERSTITIAL: return ShowFbInterstitial();
        case AdNetwork::OVANTADSREWARDEDVIDEO: return ShowOvantRewardedVideo(kRewardedZone);
        case AdNetwork::FACEBOOKREWARDEDVIDEO: return ShowFbRewardedVideo();
        default: return true;  // a silent slot: nothing to show, nothing to fail over
    }
}

void AdManager::ShowBanner() {
    if (!admobBanner || !adMob->bannerView) return;
    initializeAdmobBanner();
    adMob->bannerView->show();
}

void AdManager::HideBanner() {
    if (adMob->bannerView) adMob->bannerView->hide();
}

void AdManager::initializeAdmobInterstitial() {
    if (initAdmobInterstitial) return;
    adMob->RequestInterstitial(admobInterstitialID);
    initAdmobInterstitial = true;
}

// The first call requests the ad and tries to show it straight after; adMob's answer decides
// whether the slot fails over.
bool AdManager::ShowAdmobInterstitial() {
    initializeAdmobInterstitial();
    return adMob->ShowInterstitial();
}

void AdManager::initializeOvantAds() {
    VideoAds& video = services(*this).video;
    if (video.isSupported() && !video.isInitialized()) video.initialize(ovantAdsID);
}

// Initializing does not make an ad ready, so readiness is tested afterwards and a slot that comes
// too early fails over.
bool AdManager::ShowOvantAds() {
    initializeOvantAds();
    VideoAds& video = services(*this).video;
    if (!video.isSupported() || !video.isReady()) return false;
    video.show();
    return true;
}

bool AdManager::ShowOvantRewardedVideo(const std::string& zone) {
    VideoAds& video = services(*this).video;
    const VideoAds::ShowOptions options{[this](ShowResult r) { AdCallbackhandler(r); }};
    if (!video.isReady(zone)) return false;
    video.show(zone, options);
    return true;
}

void AdManager::AdCallbackhandler(ShowResult result) {
    switch (result) {
        case ShowResult::Failed: log("I swear this has never happened to me before"); break;
        case ShowResult::Skipped: log("Ad skipped. Son, I am dissapointed in you"); break;
        case ShowResult::Finished: log("Ad Finished. Rewarding player..."); break;
    }
}

bool AdManager::ShowFbInterstitial() {
    if (!isLoaded) {
        // This slot fails over, but the load begun here can serve a later one once didLoad sets
        // isLoaded.
        LoadFbInterstitial();
        return false;
    }
    interstitialAd->show();
    // A shown ad is spent. Clearing the flag stops a second show of it, and the queued load
    // fetches its successor.
    isLoaded = false;
    startSequence("LoadFbInterstitial", kInterstitialReload, [this] { LoadFbInterstitial(); });
    return true;
}

// Showing spends the ad here too, but queues no reload: another LoadFbRewardedVideo has to succeed
// before this returns true again.
bool AdManager::ShowFbRewardedVideo() {
    if (!isLoadedRewarded || !isRewardedUsed) return false;
    rewardedVideoAd->show();
    isLoadedRewarded = false;
    return true;
}

// Wires the callbacks both kinds of ad share. `loaded` and `closed` are captured by reference and
// must be members of this manager, not locals; `lines` is a temporary in both callers, so the
// handlers copy the texts they log.
void AdManager::attach(AudienceAd& ad, const AudienceLines& lines, bool& loaded, bool& closed,
                       bool failureClearsLoaded) {
    ad.registerForCallbacks(gameObject());
    ad.didLoad = [this, &loaded, &closed, text = lines.loaded] {
        loaded = true;
        closed = false;
        log(text);
    };
    ad.didFailWithError = [this, &loaded, failureClearsLoaded, text = lines.failed](const std::string& error) {
        // A failed rewarded load clears its flag; a failed interstitial load leaves isLoaded as it
        // was.
        if (failureClearsLoaded) loaded = false;
        log(text + error);
    };
    ad.willLogImpression = [this, text = lines.impression] { log(text); };
    ad.didClick = [this, text = lines.clicked] { log(text); };
    ad.didClose = [this, &ad, &closed, text = lines.closed] {
        closed = true;
        log(text);
        ad.dispose();
    };
    // didClose sets `closed` and the next didLoad resets it, so an activity that ends after a
    // normal close logs nothing.
    ad.activityDestroyed = [this, &closed, lines] {
        if (closed) return;
        log(lines.destroyed);
        log(lines.resume);
    };
}

void AdManager::LoadFbInterstitial() {
    // The one it replaces is disposed, so that nothing of it lingers.
    if (interstitialAd) interstitialAd->dispose();
    interstitialAd = services(*this).audience.createInterstitial(FbInterstitialID);
    // The handlers are attached before loadAd, so no answer can arrive without them.
    attach(*interstitialAd,
           {"Interstitial ad loaded.", "Interstitial ad failed to load with error: ",
            "Interstitial ad logged impression.", "Interstitial ad clicked.", "Interstitial ad did close.",
            "Interstitial activity destroyed without being closed first.", "Game should resume."},
           isLoaded, didClose, false);
    interstitialAd->loadAd();
}

// Without isRewardedUsed no rewarded ad is ever created, and ShowFbRewardedVideo refuses on the
// same flag.
void AdManager::LoadFbRewardedVideo() {
    if (!isRewardedUsed) return;
    if (rewardedVideoAd) rewardedVideoAd->dispose();
    rewardedVideoAd = services(*this).audience.createRewardedVideo(FbRewardedID);
    attach(*rewardedVideoAd,
           {"RewardedVideo ad loaded.", "RewardedVideo ad failed to load with error: ",
            "RewardedVideo ad logged impression.", "RewardedVideo ad clicked.", "Rewarded video ad did close.",
            "Rewarded video activity destroyed without being closed first.",
            "Game should resume. User should not get a reward."},
           isLoadedRewarded, didCloseRewarded, true);
    // Only the rewarded ad has these two server answers, so they are set here and not in attach.
    rewardedVideoAd->didSucceed = [this] { log("Rewarded video ad validated by server"); };
    rewardedVideoAd->didFail = [this] { log("Rewarded video ad not validated, or no response from server"); };
    rewardedVideoAd->loadAd();
}

}  // namespace furrow
