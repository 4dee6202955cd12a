#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/ui/ButtonInput.h"
#include "engine/ui/Gui.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiQueries.h"

namespace furrow {

class Engine;
class UiRect;
class UiScrollRect;

// The screen-space UI, headless too: each frame it lays the UI objects out and turns pointers
// and shortcut keys into button events (at the start of the frame, once input is in), then runs
// the immediate-mode GUI pass. When the overlay paints (a window's renderer) it lays out again
// (the frame may have moved things) and builds the UI objects and the GUI commands into its list.
class UiSystem : public EngineSystem, public UiQueries {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    void takeInput() override;
    void gui() override;
    const Gui& immediate() const { return gui_; }
    const UiLayout& layout() const { return layout_; }
    const ButtonInput& buttons() const { return buttons_; }
    ButtonInput& buttons() { return buttons_; }
    bool takesPointer(glm::vec2 pointer) const override;
    bool modalOpen() const override { return layout_.modal() >= 0; }

    // Lays the UI out again at once, for what changed since the frame's layout: in place, when
    // the hierarchy stands and only rectangles or scales changed (a gauge), else afresh.
    void relayout();
    UiPainter::Hints hints() const;

    void add(UiRect& rect);
    void remove(UiRect& rect);
    // Scroll views take the frame's pointers before the buttons do, so that a drag can take a
    // press away from the button it began on.
    void add(UiScrollRect& scroll);
    void remove(UiScrollRect& scroll);

private:
    Engine& engine_;
    Gui gui_;
    UiLayout layout_;
    ButtonInput buttons_;
    std::unique_ptr<UiPainter> painter_;
    std::vector<UiRect*> rects_;
    std::vector<UiScrollRect*> scrolls_;
    std::uint64_t sceneLoads_ = 0;
    // Counts changes to the list of rectangles, and the count the layout was built at.
    std::uint64_t rectsVersion_ = 0, laidOutRects_ = 0;
    bool laidOut_ = false;
};

}  // namespace furrow
