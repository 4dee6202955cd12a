// The scene loader with prefabs. An input is a scene file, optionally followed by a line
// "#prefab" and a prefab file, "Fuzz", that the scene may instantiate beside the game's own
// prefabs. Bad data must end in a SceneError; anything else (a crash, another exception, a
// hang, unbounded memory) is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/ComponentCatalog.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneError.h"
#include "engine/core/SceneLoader.h"
#include "tests/TestSupport.h"

namespace {

using namespace furrow;

struct Setup {
    test::TempDir folder;
    ComponentRegistry registry;
    Setup() {
        registerCatalogue(registry);
        std::filesystem::create_directories(folder.path() / "prefabs");
        for (const auto& prefab :
             std::filesystem::directory_iterator(std::filesystem::path(FURROW_SOURCE_DIR) / "scenes" / "prefabs"))
            std::filesystem::copy_file(prefab.path(), folder.path() / "prefabs" / prefab.path().filename());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup s;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view kSplit = "\n#prefab\n";
    const size_t split = input.find(kSplit);
    test::writeFile(s.folder / "Fuzz.json", std::string(input.substr(0, split)));
    test::writeFile(s.folder / "prefabs" / "Fuzz.json", split == std::string_view::npos
                                                            ? "{\"object\": {}}"
                                                            : std::string(input.substr(split + kSplit.size())));
    // A fresh engine each time: no prefab read for one input is kept for the next.
    Engine engine(s.registry, Platform{}, s.folder.path());
    try {
        const auto roots = engine.scenes().loader().build("Fuzz");
        engine.world().discardStaged(roots);
    } catch (const SceneError&) {
    }
    return 0;
}
