// Opening a store file that may be damaged: whatever the bytes, the store opens (moving a bad
// file aside, byte for byte), reads, writes and closes without a crash or another exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/store/PreferenceStore.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static furrow::fuzz::FuzzFolder folder;
    const auto file = folder.path() / "prefs.sqlite";
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove(entry.path());
    furrow::fuzz::writeBytes(file, std::string_view(reinterpret_cast<const char*>(data), size));
    furrow::PreferenceStore store(file, [](const std::string&) {});
    (void)store.toJson();
    store.holdWrites();
    store.setInt("Level", 2);
    store.setString("GameOver", "LevelComplete");
    store.commit();
    return 0;
}
