// Opening a store file that may be damaged: whatever the bytes, the store opens (moving a bad
// file aside, byte for byte), reads, writes and closes without a crash or another exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/store/PreferenceStore.h"
#include "tests/TestSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static furrow::test::TempDir folder;
    const auto file = folder.path() / "prefs.sqlite";
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove(entry.path());
    furrow::test::writeFile(file, std::string(reinterpret_cast<const char*>(data), size));
    furrow::PreferenceStore store(file, [](const std::string&) {});
    (void)store.toJson();
    store.holdWrites();
    store.setInt("Level", 2);
    store.setString("GameOver", "LevelComplete");
    store.commit();
    return 0;
}
