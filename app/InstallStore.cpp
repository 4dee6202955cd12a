#include "app/Installers.h"
#include "app/ServiceSet.h"
#include "engine/core/Engine.h"
#include "engine/store/PreferenceStore.h"

namespace furrow {

namespace {
// Longer than other notices: it is about the player's progress, and may come with the splash.
constexpr float kStoreNoticeSeconds = 15.0f;
}  // namespace

PreferenceStore& installStore(ServiceSet& services, Engine& engine, const std::filesystem::path& file) {
    auto& store = services.make<PreferenceStore>(file,
                                                 [&engine](const std::string& line) { engine.log().write(line); });
    engine.provide(store);
    if (!store.notice().empty()) engine.notices().show(store.notice(), kStoreNoticeSeconds);
    return store;
}

}  // namespace furrow
