#pragma once
#include <functional>
#include <string>

namespace furrow {

class GameObject;

// An Audience Network interstitial (and the base of its rewarded video): created for a
// placement, registered with a scene object, loaded, shown once, disposed. Its callbacks reach
// the game through that object, so it must be disposed before the object goes.
class AudienceAd {
public:
    std::function<void()> didLoad;
    std::function<void(const std::string& error)> didFailWithError;
    std::function<void()> willLogImpression;
    std::function<void()> didClick;
    std::function<void()> didClose;
    // The ad's screen went away.
    std::function<void()> activityDestroyed;

    virtual ~AudienceAd() = default;
    virtual void registerForCallbacks(GameObject& object) = 0;
    virtual void loadAd() = 0;
    virtual bool show() = 0;
    // Nothing more is heard of it.
    virtual void dispose() = 0;
};

}  // namespace furrow
