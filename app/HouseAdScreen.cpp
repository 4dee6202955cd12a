/*
 * Shows one full-screen house ad at a time, and a banner, with UI objects built on first need and
 * used again for later ads. showFullScreen fills them and suspends the game; close, skip or a
 * video's clock in takeInput lead to end, which resumes the game and reports how the ad ended. ad_
 * holds a value exactly while an ad shows, and the three do nothing without it.
 */
#include "app/HouseAdScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/HouseAdControls.h"
#include "app/UiBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace furrow {

namespace {

// So that 120 frames of 1/60 s reach the 2 s mark.
constexpr float kTolerance = 1e-4f;
// How far either side of the middle the machine drives during a video, in reference units.
constexpr float kMachineDrive = 190.0f;

std::string markOf(const AdScreen::FullScreenAd& ad) {
    if (ad.kind == AdScreen::Kind::Interstitial) return "AD";
    return ad.rewarded ? "REWARDED VIDEO" : "VIDEO AD";
}

}  // namespace

HouseAdScreen::HouseAdScreen(Engine& engine) : engine_(engine) {}

HouseAdScreen::~HouseAdScreen() = default;

void HouseAdScreen::build() {
    if (art_) return;
    UiBuilder ui(engine_.world());
    art_ = HouseAdArt::buildFullScreen(ui);
    banner_ = &HouseAdArt::buildBanner(ui);
    controls_ = &art_->root->addComponent<HouseAdControls>(*this);
    art_->close->onClick = {controls_->close()};
    art_->skip->onClick = {controls_->skip()};
}

bool HouseAdScreen::showFullScreen(FullScreenAd ad) {
    // A second ad is refused, not queued, and uses up no pitch.
    if (ad_) return false;
    build();
    const HouseAdArt::Pitch& pitch = HouseAdArt::pitch(turn_++);
    const bool video = ad.kind == Kind::Video;
    const std::string mark = markOf(ad);
    art_->kind->text = mark;
    // The mark's parent is the pill, sized at 11 units a letter plus 24: 46 for "AD", 178 for
    // "REWARDED VIDEO".
    art_->kind->gameObject().transform().parent()->gameObject().getComponent<UiRect>()->size.x =
        24.0f + 11.0f * static_cast<float>(mark.size());
    art_->headline->text = pitch.headline;
    art_->line->text = pitch.line;
    for (const auto m : {HouseAdArt::Machine::Tractor, HouseAdArt::Machine::Combine})
        setActive(art_->machine(m), m == pitch.machine);
    machine_ = art_->machine(pitch.machine);
    art_->source->text = "A house ad for Furrow, served by the " + ad.network;
    setActive(&art_->close->gameObject(), !video);
    setActive(&art_->skip->gameObject(), video);
    setActive(art_->progress, video);
    setActive(&art_->timeLeft->gameObject(), video);
    // Moved only after the last use of its fields, and before showVideoTime, which reads ad_ and
    // machine_.
    ad_ = std::move(ad);
    elapsed_ = 0.0f;
    showVideoTime();
    art_->root->setActive(true);
    engine_.get<UiSystem>().buttons().setExclusive(art_->root);
    engine_.suspend(true);
    return true;
}

std::optional<AdScreen::Kind> HouseAdScreen::showing() const {
    if (!ad_) return std::nullopt;
    return ad_->kind;
}

void HouseAdScreen::showBanner(AdSize size, AdPosition position) {
    build();
    HouseAdArt::placeBanner(*banner_, size, position);
    banner_->setActive(true);
}

void HouseAdScreen::hideBanner() { setActive(banner_, false); }

bool HouseAdScreen::bannerShowing() const { return banner_ && banner_->activeSelf(); }

void HouseAdScreen::close() {
    if (ad_ && ad_->kind == Kind::Interstitial) end(Ending::Closed);
}

void HouseAdScreen::skip() {
    if (ad_ && ad_->kind == Kind::Video && elapsed_ + kTolerance >= kVideoSkippableAfter) end(Ending::Skipped);
}

void HouseAdScreen::takeInput() {
    if (!ad_ || ad_->kind != Kind::Video) return;
    // The game is suspended meanwhile, so its scaled time would not advance the video.
    elapsed_ += engine_.time().unscaledDeltaTime;
    // Returns at once, since end clears ad_, which showVideoTime needs.
    if (elapsed_ + kTolerance >= kVideoSeconds) return end(Ending::Finished);
    showVideoTime();
}

void HouseAdScreen::showVideoTime() {
    const float share = std::fmin(elapsed_ / kVideoSeconds, 1.0f);
    art_->progressFill->transform().setLocalScale({share, 1.0f, 1.0f});
    // In a video the machine drives across the field; on an interstitial it stands in the middle.
    const bool video = ad_->kind == Kind::Video;
    // Runs from -190 at the start through 0 halfway to 190 at the end.
    machine_->getComponent<UiRect>()->position.x = video ? kMachineDrive * (2.0f * share - 1.0f) : 0.0f;
    // Rounds up, so 2.5 s left reads "0:03"; the tolerance stops a tiny excess over 3 from reading
    // 4. The fixed "0:0" holds only for videos under 10 s.
    const int left = static_cast<int>(std::ceil(kVideoSeconds - elapsed_ - kTolerance));
    art_->timeLeft->text = "0:0" + std::to_string(std::max(left, 0));
    const float wait = kVideoSkippableAfter - elapsed_;
    const bool skippable = wait <= kTolerance;
    art_->skip->interactable = skippable;
    art_->skipLabel->text = skippable ? "Skip"
                                      : "Skip in " + std::to_string(static_cast<int>(std::ceil(wait - kTolerance)));
}

// The ad is moved out and the game resumed before the callback runs, so the callback may show
// another ad at once without having it cleared or its suspension lifted here.
void HouseAdScreen::end(Ending ending) {
    FullScreenAd ad = std::move(*ad_);
    ad_.reset();
    art_->root->setActive(false);
    engine_.get<UiSystem>().buttons().setExclusive(nullptr);
    engine_.suspend(false);
    if (ad.ended) ad.ended(ending);
}

}  // namespace furrow
