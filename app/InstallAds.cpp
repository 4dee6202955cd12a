/*
 * Makes the house-ad screen and the delivery, then three test networks that share both, and
 * provides the screen and networks under their interfaces. The frame systems get the screen and
 * delivery too. This has to run before installGameServices, which looks the networks up.
 */
#include "app/FrameSystems.h"
#include "app/HouseAdScreen.h"
#include "app/Installers.h"
#include "app/ServiceSet.h"
#include "engine/ads/AdDelivery.h"
#include "engine/ads/AdSettings.h"
#include "engine/ads/TestAdMob.h"
#include "engine/ads/TestAudienceNetwork.h"
#include "engine/ads/TestVideoAds.h"
#include "engine/core/Engine.h"

namespace furrow {

void installAds(ServiceSet& services, Engine& engine, const AdSettings& settings, FrameSystems& frame) {
    HouseAdScreen& screen = services.make<HouseAdScreen>(engine);
    engine.provide<AdScreen>(screen);
    frame.adScreen = &screen;
    AdDelivery& delivery = services.make<AdDelivery>(engine.time());
    frame.adDelivery = &delivery;
    engine.provide<AdMobAds>(services.make<TestAdMob>(settings.admob, delivery, screen, engine.log()));
    engine.provide<AudienceNetwork>(
        services.make<TestAudienceNetwork>(settings.audience, delivery, screen, engine.log()));
    engine.provide<VideoAds>(services.make<TestVideoAds>(settings.video, delivery, screen, engine.log()));
}

}  // namespace furrow
