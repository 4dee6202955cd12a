/*
 * Finds the button that a target names by its handler, optionally with an object's name, and fires
 * it. pressControl() leaves the search to findControl(), which walks the hierarchy depth first
 * from each root, then asks the button which event carries the handler.
 */
#include "app/Controls.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

namespace furrow {

namespace {

// `reachable`: no button outside the screen that takes all input (a full-screen ad) counts.
Button* search(GameObject& o, const std::string& handler, std::string_view object, const ButtonInput& input) {
    // An inactive object closes its whole branch: its children are not visited.
    if (!o.activeInHierarchy()) return nullptr;
    if (object.empty() || o.name() == object)
        for (const auto& comp : o.components())
            if (auto* b = dynamic_cast<Button*>(comp.get());
                b && b->usable() && b->binds(handler) && input.reachable(b))
                return b;
    for (Transform* child : o.transform().children())
        if (Button* b = search(child->gameObject(), handler, object, input)) return b;
    return nullptr;
}

// Without '@' find gives npos, and substr keeps the whole target.
std::string handlerOf(std::string_view target) { return std::string(target.substr(0, target.find('@'))); }

}  // namespace

Button* findControl(const World& world, std::string_view target) {
    const size_t at = target.find('@');
    // "Buy@" leaves the name empty, which search() treats like plain "Buy": any object matches.
    const std::string_view object = at == std::string_view::npos ? std::string_view() : target.substr(at + 1);
    const std::string handler = handlerOf(target);
    const ButtonInput& input = world.engine().get<UiSystem>().buttons();
    for (GameObject* root : world.roots())
        if (Button* b = search(*root, handler, object, input)) return b;
    return nullptr;
}

Press pressControl(const World& world, std::string_view target) {
    Button* b = findControl(world, target);
    if (!b) return Press::NoControl;
    const std::string handler = handlerOf(target);
    Button::Event event = Button::Event::Click;
    // Asked again only to learn the event, since findControl() has already checked that the button
    // binds the handler.
    b->binds(handler, &event);
    return b->fire(event, handler) > 0 ? Press::Fired : Press::RanNothing;
}

}  // namespace furrow
