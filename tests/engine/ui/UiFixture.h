#pragma once
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/game/GameFixture.h"

namespace furrow::test {

// Notes every button event it is bound to as "object:event".
class Recorder : public Component {
public:
    static std::vector<std::string>* events;
    void down() { note("down"); }
    void up() { note("up"); }
    void click() { note("click"); }

private:
    static void note(const char* what) {
        if (events && Button::currentObject()) events->push_back(Button::currentObject()->name() + ":" + what);
    }
};
inline std::vector<std::string>* Recorder::events = nullptr;

// The headless game on an 800 x 480 screen (one reference unit a pixel), with a Recorder
// and helpers for UI scenes: ui() writes one object with a UiRect, button() one whose events go
// to the Recorder on "Log".
class UiFixture : public GameFixture {
protected:
    UiFixture() {
        registry.add<Recorder>("Recorder")
            .operation("down", &Recorder::down)
            .operation("up", &Recorder::up)
            .operation("click", &Recorder::click);
        Recorder::events = &events;
        engine->screen().width = 800;
        engine->screen().height = 480;
    }
    ~UiFixture() override { Recorder::events = nullptr; }

    static std::string rect(glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
        auto v = [](glm::vec2 p) { return "[" + std::to_string(p.x) + "," + std::to_string(p.y) + "]"; };
        return R"({"type": "UiRect", "anchorMin": )" + v(anchor) + R"(, "anchorMax": )" + v(anchor) + R"(, "pivot": )" +
               v(pivot) + R"(, "position": )" + v(position) + R"(, "size": )" + v(size) + "}";
    }
    static std::string button(const std::string& name, glm::vec2 topLeft, glm::vec2 size,
                              const std::string& extra = "") {
        return R"({"name": ")" + name + R"(", "components": [)" + rect({0, 0}, {0, 0}, topLeft, size) +
               R"(, {"type": "UiImage"}, {"type": "Button", "onPointerDown": ["Log.down"], "onPointerUp": ["Log.up"], "onClick": ["Log.click"])" +
               extra + "}]}";
    }
    void uiScene(const std::string& objects) {
        scene("Ui", R"({"objects": [{"name": "Log", "components": [{"type": "Recorder"}]},)" + objects + "]}");
        load("Ui");
        frames(1);
    }
    // Pointer space from GUI space (y flipped on the 480-pixel screen).
    static glm::vec2 at(float x, float y) { return {x, 480.0f - y}; }
    UiRect& rectOf(const std::string& p) { return component<UiRect>(p); }
    // A key pressed for a frame and let go.
    void tap(const char* key) {
        input().pressKey(key);
        frames(1);
        input().releaseKey(key);
        frames(1);
    }

    std::vector<std::string> events;
};

}  // namespace furrow::test
