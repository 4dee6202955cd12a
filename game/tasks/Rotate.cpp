#include "game/tasks/Rotate.h"

#include "engine/core/Transform.h"

namespace furrow {

void Rotate::update() { transform().rotate({0.0f, kDegreesPerFrame, 0.0f}); }

}  // namespace furrow
