#include "app/Installers.h"
#include "app/ServiceSet.h"
#include "app/StoreFrames.h"
#include "engine/core/Engine.h"
#include "engine/store/PreferenceStore.h"

namespace furrow {

PreferenceStore& installStore(ServiceSet& services, Engine& engine, const std::filesystem::path& file) {
    auto& store = services.make<PreferenceStore>(file, [&engine](const std::string& line) { engine.log().write(line); });
    engine.provide(store);
    engine.addSystem(services.make<StoreFrames>(store));
    return store;
}

}  // namespace furrow
