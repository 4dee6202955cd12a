// A save file crafted with SQL: the input is SQL that SQLite runs on a store of the game's (a
// crafter's connection, trusting everything), in place of random bytes; its schema is whatever
// the input makes it: views, triggers, indexes, other tables, columns of other types, bad rows.
// Whatever it holds, the store opens it in bounded time and memory (reading nothing it should
// not run), then saves, and what it saved reads back.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/store/PreferenceStore.h"
#include "tests/TestSupport.h"

namespace {

// Crafting that runs past this many of SQLite's steps (a few tenths of a second) is stopped.
constexpr int kStepsACall = 1000;
constexpr int kMostCalls = 20000;

int stopLongCrafting(void* calls) { return ++*static_cast<int*>(calls) > kMostCalls ? 1 : 0; }

void craft(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    int calls = 0;
    sqlite3_progress_handler(db, kStepsACall, stopLongCrafting, &calls);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1 << 16);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static furrow::test::TempDir folder;
    const auto file = folder.path() / "prefs.sqlite";
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        std::filesystem::remove_all(entry.path());
    {
        furrow::PreferenceStore made(file, nullptr);
        made.setInt("Level", 4);
        made.setFloat("Rotatespeed", -2.5f);
        made.setString("GameOver", "LevelComplete");
    }
    craft(file, std::string(reinterpret_cast<const char*>(data), size));
    {
        furrow::PreferenceStore store(file, [](const std::string&) {});
        (void)store.toJson();
        store.holdWrites();
        store.setInt("UnlockedLevel", 9);
        store.setString("GameOver", "Crash");
        store.commit();
    }
    const furrow::PreferenceStore again(file, [](const std::string&) {});
    // A store that could be written keeps what it saved.
    if (again.saving() && (again.getInt("UnlockedLevel") != 9 || again.getString("GameOver") != "Crash")) std::abort();
    return 0;
}
