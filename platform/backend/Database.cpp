#include "platform/backend/Database.h"

#include <sqlite3.h>

namespace platform::backend {
namespace {

// A game and a server may share one file.
constexpr int BusyMilliseconds = 1000;

void Check(int code, int expected = SQLITE_OK) {
    if (code != expected) throw std::runtime_error(fmt::format("Database: {}", sqlite3_errstr(code)));
}

int Bind(sqlite3_stmt* statement, int mark, const Value& value) {
    if (value.IsNull()) return sqlite3_bind_null(statement, mark);
    if (value.IsBool()) return sqlite3_bind_int(statement, mark, value.AsBool());
    if (value.IsInteger()) return sqlite3_bind_int64(statement, mark, value.AsInt64());
    if (value.IsNumber()) return sqlite3_bind_double(statement, mark, value.AsDouble());
    const std::string text = value.ToString();
    return sqlite3_bind_text64(statement, mark, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Value Cell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        default:
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
}

Value Row(sqlite3_stmt* statement) {
    Value row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.Set(sqlite3_column_name(statement, column), Cell(statement, column));
    }
    return row;
}

} // namespace

Database::Database(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    try {
        Check(sqlite3_open(file.c_str(), &connection));
        Check(sqlite3_busy_timeout(connection, BusyMilliseconds));
        // In the game's own process a commit is part of a frame, so it must not wait for the disk.
        Execute("PRAGMA journal_mode = WAL");
        Execute("PRAGMA synchronous = NORMAL");
        // 256 KiB of pages kept in memory. The service stands in the game's own process, where the default of 2 MB
        // would grow with every report kept, level after level, for thousands of levels; the file stays in the
        // system's cache.
        Execute("PRAGMA cache_size = -256");
    } catch (...) {
        sqlite3_close(connection);
        throw;
    }
}

Database::~Database() {
    for (const auto& [text, statement] : prepared) sqlite3_finalize(statement);
    sqlite3_close(connection);
}

sqlite3_stmt* Database::Prepared(Sql statement) {
    sqlite3_stmt*& kept = prepared[statement.text];
    if (!kept &&
        sqlite3_prepare_v3(connection, statement.text, -1, SQLITE_PREPARE_PERSISTENT, &kept, nullptr) != SQLITE_OK) {
        prepared.erase(statement.text);
        throw std::runtime_error(fmt::format("Database: {}", sqlite3_errmsg(connection)));
    }
    return kept;
}

Value::List Database::Query(Sql statement, const Value::List& parameters) {
    sqlite3_stmt* const compiled = Prepared(statement);
    // Left ready for the next use however this one ends, so that it holds no lock on the file meanwhile.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> rewinder(compiled, [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    });
    for (int mark = 1; const Value& parameter : parameters) Check(Bind(compiled, mark++, parameter));

    Value::List rows;
    int step = sqlite3_step(compiled);
    for (; step == SQLITE_ROW; step = sqlite3_step(compiled)) rows.push_back(Row(compiled));
    Check(step, SQLITE_DONE);
    return rows;
}

Value Database::First(Sql statement, const Value::List& parameters) {
    const Value::List rows = Query(statement, parameters);
    return rows.empty() ? Value() : rows.front();
}

int Database::Execute(Sql statement, const Value::List& parameters) {
    Query(statement, parameters);
    return sqlite3_changes(connection);
}

void Database::Transact(const std::function<void()>& work) {
    Execute("BEGIN");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        if (!sqlite3_get_autocommit(connection)) Execute("ROLLBACK");
        throw;
    }
}

} // namespace platform::backend
