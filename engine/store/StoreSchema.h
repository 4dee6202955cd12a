#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace furrow {

class SqliteDatabase;

// The store's one table, as the game makes it, and the check that a file holds exactly that and
// nothing else before a row of it is read: a save file from elsewhere may hold a view over an
// endless query in the table's place, or triggers that would run on every save.
class StoreSchema {
public:
    // Marks a file as ours ("FRRW"), so another program's SQLite database is never taken for a store.
    static constexpr int32_t kApplicationId = 0x46525257;
    static constexpr int32_t kVersion = 1;

    // Makes the table in an empty database, in one transaction.
    static void create(SqliteDatabase& db);
    // Why the database's objects are not exactly the store's table; nothing when they are.
    static std::optional<std::string> mismatch(SqliteDatabase& db);
};

}  // namespace furrow
