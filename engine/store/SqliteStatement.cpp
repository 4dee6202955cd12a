/*
 * Compiles one SQL statement once and runs it many times: bind() fills its parameters, step()
 * advances it a row at a time, and the column readers look at the row step() stopped on. A caller
 * must reset() it before binding new values, and the SqliteDatabase must outlive it.
 */
#include "engine/store/SqliteStatement.h"

#include "engine/store/SqliteDatabase.h"
#include "engine/store/SqliteError.h"

namespace furrow {

SqliteStatement::SqliteStatement(SqliteDatabase& db, std::string_view sql) : db_(db) {
    const int rc = sqlite3_prepare_v3(db.handle(), sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &statement_, nullptr);
    // The destructor does not run after this throw, but a failed prepare leaves statement_ null,
    // so nothing leaks.
    if (rc != SQLITE_OK) db.fail(rc);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::bind(int index, int64_t value) {
    const int rc = sqlite3_bind_int64(statement_, index, value);
    if (rc != SQLITE_OK) db_.fail(rc);
}

void SqliteStatement::bind(int index, std::string_view text) {
    const int rc = sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc != SQLITE_OK) db_.fail(rc);
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Built before reset(), which may replace the connection's last error message.
    const SqliteError error(rc, sqlite3_errmsg(db_.handle()));
    reset();
    throw error;
}

void SqliteStatement::reset() noexcept { sqlite3_reset(statement_); }

int SqliteStatement::columnType(int column) const { return sqlite3_column_type(statement_, column); }

int64_t SqliteStatement::columnInt(int column) const { return sqlite3_column_int64(statement_, column); }

std::string_view SqliteStatement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // The length is asked for after the text, since fetching the text may convert the value and
    // change its byte count. A NULL column gives an empty view; the view lasts only until the next
    // step() or reset().
    return {text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement_, column))};
}

}  // namespace furrow
