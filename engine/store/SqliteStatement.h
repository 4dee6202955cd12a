#pragma once
#include <cstdint>
#include <string_view>

struct sqlite3_stmt;

namespace furrow {

class SqliteDatabase;

// A prepared statement, kept for reuse. Every failure is thrown as SqliteError.
class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1. Text is not copied: it must outlive the next reset().
    void bind(int index, int64_t value);
    void bind(int index, std::string_view text);
    // True while a result row is ready. On failure the statement is reset before the throw.
    bool step();
    // Makes the statement ready to run again; bindings stay.
    void reset() noexcept;

    // Columns count from 0; the type is one of SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, ...
    int columnType(int column) const;
    int64_t columnInt(int column) const;
    std::string_view columnText(int column) const;

private:
    SqliteDatabase& db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace furrow
