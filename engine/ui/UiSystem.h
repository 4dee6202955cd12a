#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/ui/Gui.h"

namespace furrow {

class Engine;

// The GUI pass of every frame: components draw into the immediate-mode GUI from onGUI.
class UiSystem : public EngineSystem {
public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}
    void gui() override;
    const Gui& immediate() const { return gui_; }

private:
    Engine& engine_;
    Gui gui_;
};

}  // namespace furrow
