// The automation script parser and its command checks: every line of a bad script must end in
// a ScriptFailure naming its line.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/ComponentCatalog.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/store/PreferenceStore.h"
#include "tests/TestSupport.h"

namespace {

using namespace furrow;

struct Setup {
    test::TempDir folder;
    ComponentRegistry registry;
    Engine engine{registry, Platform{}, std::filesystem::path(FURROW_SOURCE_DIR) / "tests" / "scenes"};
    PreferenceStore store{folder.path() / "prefs.sqlite", nullptr};
    Input input{engine};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup s;
    std::ostringstream out;
    try {
        ScriptRunner runner(Script::parse(std::string(reinterpret_cast<const char*>(data), size)), s.engine, s.store,
                            s.input, out, true);
    } catch (const ScriptFailure&) {
    }
    return 0;
}
