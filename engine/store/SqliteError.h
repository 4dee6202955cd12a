#pragma once
#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace furrow {

// A failed SQLite call. Keeps the primary result code so the store can tell a damaged file
// (which it moves aside) from trouble with the disk or the folder (which it reports).
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    int code() const { return code_; }
    bool meansDamage() const { return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT; }

private:
    int code_;
};

}  // namespace furrow
