/*
 * Keeps one layout current for two readers, the input pass and the paint pass. UiRects and
 * UiScrollRects register here, and a version count tells whether the layout was built from the
 * present list. takeInput passes the fresh layout to the scroll views and then the buttons; gui
 * runs the immediate pass and lays out once more inside the paint callback.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Overlay.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiScrollRect.h"

namespace furrow {

UiSystem::UiSystem(Engine& engine) : engine_(engine) {}

UiSystem::~UiSystem() = default;

void UiSystem::add(UiRect& rect) {
    if (std::find(rects_.begin(), rects_.end(), &rect) == rects_.end()) rects_.push_back(&rect);
    ++rectsVersion_;
}

void UiSystem::remove(UiRect& rect) {
    std::erase(rects_, &rect);
    ++rectsVersion_;
}

void UiSystem::add(UiScrollRect& scroll) {
    if (std::find(scrolls_.begin(), scrolls_.end(), &scroll) == scrolls_.end()) scrolls_.push_back(&scroll);
}

void UiSystem::remove(UiScrollRect& scroll) { std::erase(scrolls_, &scroll); }

// The y is flipped for the layout: on a screen 1080 high, 100 becomes 980. Index 0 is a hit too; a
// negative one is none.
bool UiSystem::takesPointer(glm::vec2 pointer) const {
    return layout_.hit({pointer.x, static_cast<float>(engine_.screen().height) - pointer.y}) >= 0;
}

void UiSystem::relayout() {
    const int width = engine_.screen().width, height = engine_.screen().height;
    // The order of these tests matters: update runs only on a layout built from the present list,
    // and when it returns false the full build below follows.
    if (laidOut_ && laidOutRects_ == rectsVersion_ && layout_.update(engine_.world(), width, height)) return;
    layout_.build(engine_.world(), rects_, width, height);
    laidOut_ = true;
    laidOutRects_ = rectsVersion_;
}

void UiSystem::takeInput() {
    if (engine_.scenes().loadCount() != sceneLoads_) {
        sceneLoads_ = engine_.scenes().loadCount();
        buttons_.forget();
    }
    relayout();
    const Input& input = engine_.get<Input>();
    const auto screenHeight = static_cast<float>(engine_.screen().height);
    // Taking a press fires the button's pointer-up handlers, which may hide a scroll view.
    const std::vector<UiScrollRect*> scrolls = scrolls_;
    for (UiScrollRect* s : scrolls) s->handle(layout_, input, buttons_, screenHeight);
    buttons_.handle(layout_, input, screenHeight);
}

UiPainter::Hints UiSystem::hints() const {
    if (engine_.get<Input>().lastDevice() == InputDevice::Gamepad) return UiPainter::Hints::Pad;
    return engine_.platform().isDevelopmentHost() ? UiPainter::Hints::Keys : UiPainter::Hints::None;
}

void UiSystem::gui() {
    gui_.reset();
    // A suspended game draws nothing new of its own.
    if (!engine_.suspended()) engine_.world().runGui(gui_);
    engine_.get<Overlay>().paint([this](Fonts& fonts) {
        // The painter needs the fonts, which arrive only with a paint, so it is made at the first
        // one and kept.
        if (!painter_) painter_ = std::make_unique<UiPainter>(fonts);
        relayout();
        DrawList2D list = painter_->build(layout_, gui_, buttons_, hints());
        painter_->notices(list, engine_.notices(), static_cast<float>(engine_.screen().width), layout_.scale());
        return list;
    });
}

}  // namespace furrow
