#pragma once
#include <string_view>

namespace furrow {

class Button;
class World;

// The controls of the running scene as a player's taps reach them: `target` is an operation name,
// optionally with "@OBJECT" to pick the control by its object's name.
// The first active, usable control that binds the operation; null when there is none.
Button* findControl(const World& world, std::string_view target);
enum class Press { Fired, NoControl, RanNothing };
// Fires on that control the event (click, pointer down or pointer up) bound to the operation;
// says whether there was such a control and whether the operation ran.
Press pressControl(const World& world, std::string_view target);

}  // namespace furrow
