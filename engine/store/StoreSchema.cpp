#include "engine/store/StoreSchema.h"

#include <string_view>

#include "engine/core/PrintableText.h"
#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteStatement.h"

namespace furrow {

namespace {

// Type codes count the value's alternatives from 1. A float is kept as its 32-bit pattern in an
// integer, because SQLite's REAL would turn NaN into NULL. SQLite keeps this text as it is in
// the file, so a file holds exactly it or is not a store of ours.
constexpr std::string_view kTable =
    "CREATE TABLE prefs("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type INTEGER NOT NULL,"  // 1 int, 2 float (bit pattern), 3 string
    "  value ANY NOT NULL"
    ") STRICT, WITHOUT ROWID";

// More objects than this are not worth naming one by one.
constexpr int kNamedObjects = 3;

}  // namespace

void StoreSchema::create(SqliteDatabase& db) {
    const std::string sql = "BEGIN IMMEDIATE;" + std::string(kTable) + ";" +
                            "PRAGMA application_id = " + std::to_string(kApplicationId) + ";" +
                            "PRAGMA user_version = " + std::to_string(kVersion) + ";" + "COMMIT;";
    db.exec(sql.c_str());
}

std::optional<std::string> StoreSchema::mismatch(SqliteDatabase& db) {
    SqliteStatement objects(db, "SELECT type, name, sql FROM sqlite_schema ORDER BY rowid");
    std::string others;
    int count = 0;
    bool table = false;
    while (objects.step()) {
        const std::string_view type = objects.columnText(0), name = objects.columnText(1);
        if (type == "table" && name == "prefs" && objects.columnText(2) == kTable) {
            table = true;
            continue;
        }
        if (++count > kNamedObjects) continue;
        const std::string shown = type == "table" && name == "prefs"
                                      ? "a table \"prefs\" of another shape"
                                      : "a " + printableText(type) + " \"" + printableText(name.substr(0, 64)) + "\"";
        others += (others.empty() ? "" : ", ") + shown;
    }
    if (count > kNamedObjects) others += " and " + std::to_string(count - kNamedObjects) + " more";
    if (count > 0) return "not the store's schema: it holds " + others + (table ? " beside its table" : "");
    if (!table) return std::string("not the store's schema: no table of preferences");
    return std::nullopt;
}

}  // namespace furrow
