#include "app/Installers.h"
#include "app/ServiceSet.h"
#include "engine/core/Engine.h"

namespace furrow {

void installSimulation(ServiceSet&, Engine&, const Options&) {}

}  // namespace furrow
