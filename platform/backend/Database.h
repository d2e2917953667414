// The backend's SQLite file. Statements are literals, and all outside values are bound to their "?" marks.
#pragma once

#include <filesystem>
#include <functional>
#include <unordered_map>

#include "engine/core/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform::backend {

// Only a literal makes one, so no request can change what a statement does.
struct Sql {
    consteval Sql(const char* text) : text(text) {}

    const char* text;
};

// Every failure throws std::runtime_error.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    ~Database();

    // Each row is a map by column name. A list or a map is bound as its JSON text.
    Value::List Query(Sql statement, const Value::List& parameters = {});
    // Null when there is no row.
    Value First(Sql statement, const Value::List& parameters = {});
    // Gives the number of rows that it changed.
    int Execute(Sql statement, const Value::List& parameters = {});
    // Undoes all of `work` when it throws.
    void Transact(const std::function<void()>& work);

private:
    // Each literal is compiled once and kept: compiling costs more than running most statements.
    sqlite3_stmt* Prepared(Sql statement);

    sqlite3* connection = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> prepared;
};

} // namespace platform::backend
