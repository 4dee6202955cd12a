#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdPosition.h"
#include "engine/ads/ShowResult.h"
#include "engine/core/Component.h"
#include "game/ads/AdNetwork.h"
#include "game/ads/AdSequence.h"
#include "game/ads/BannerSize.h"

namespace furrow {

class AdMob;
class AudienceAd;
class AudienceRewardedVideoAd;
struct GameServices;

// The one place through which the screens ask for full-screen ads and control the banner. The
// first manager of the run survives every scene change; a later copy (its scene loaded again)
// removes itself. Each request for a sequence shows its next network in turn; a network with no
// ad ready hands over once to the sequence's fail-over network.
class AdManager : public Component {
public:
    static void describe(ComponentRegistry& registry);

    static constexpr const char* kRewardedZone = "rewardedVideo";
    static constexpr float kFirstInterstitialLoad = 2.0f;
    static constexpr float kInterstitialReload = 5.0f;

    std::vector<AdSequence> adSequences;
    bool admobBanner = false;
    BannerSize admobBannerSize = BannerSize::SmartBanner;
    AdPosition admobBannerPosition = AdPosition::Top;
    std::string aSAdmobBannerID;
    std::string aSAdmobInterstitialID;
    std::string aSChartboostID;
    std::string aSChartboostSignature;
    std::string aSOvantAdsID;
    std::string FbBannerID;
    std::string FbInterstitialID;
    std::string FbNativeID;
    std::string FbNativeBannerID;
    std::string FbRewardedID;
    std::unique_ptr<AudienceAd> interstitialAd;
    bool isRewardedUsed = false;
    std::unique_ptr<AudienceRewardedVideoAd> rewardedVideoAd;

    AdManager();
    ~AdManager() override;

    // The manager of the run, found in the loaded scenes the first time; null when there is none.
    // Every access writes "initialize called...".
    static AdManager* Instance(GameServices& game);

    void ShowSequence(int sequenceId);
    bool showAdNetwork(AdNetwork network);
    void ShowDefaultFailover(AdNetwork current);
    void ShowBanner();
    void HideBanner();
    void initializeAdmobBanner();
    void LoadFbRewardedVideo();

    void awake() override;
    void start() override;
    void onDestroy() override;

    int currentSequence() const { return currentSeqNum; }
    const AdMob& admob() const { return *adMob; }

private:
    void initialize();
    void LoadFbInterstitial();
    bool ShowFbInterstitial();
    bool ShowFbRewardedVideo();
    void initializeAdmobInterstitial();
    bool ShowAdmobInterstitial();
    void initializeOvantAds();
    bool ShowOvantAds();
    bool ShowOvantRewardedVideo(const std::string& zone);
    void AdCallbackhandler(ShowResult result);
    // The log lines of one Audience Network ad's callbacks.
    struct AudienceLines {
        std::string loaded, failed, impression, clicked, closed, destroyed, resume;
    };
    // Registers the ad with this object and attaches the callbacks that both kinds share.
    void attach(AudienceAd& ad, const AudienceLines& lines, bool& loaded, bool& closed, bool failureClearsLoaded);
    void survive();
    void log(const std::string& line) const;

    int currentSeqNum = 0;
    bool initialized = false;
    bool isLoaded = false;
    bool didClose = false;
    bool isLoadedRewarded = false;
    bool didCloseRewarded = false;
    std::string admobBannerID;
    std::string admobInterstitialID;
    std::string chartboostID;
    std::string chartboostSignature;
    std::string ovantAdsID;
    bool initAdmobBanner = false;
    bool initAdmobInterstitial = false;
    // A later copy of the manager, on its way out.
    bool duplicate_ = false;
    static AdManager* _instance;
    std::unique_ptr<AdMob> adMob;
};

}  // namespace furrow
