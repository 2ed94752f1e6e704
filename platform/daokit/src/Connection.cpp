/*
 * Turns schemas, rows and filters into SQLite statements and runs them on one connection. put(),
 * fetch() and erase() go the same way: ensureTable() checks the schema and creates what is
 * missing, a helper builds the SQL, statement() prepares it or finds it in the cache, and step()
 * runs it. Identifiers go into the SQL text while row values and filter operands are bound, so
 * calls of the same shape share one prepared statement. A caller wraps its changes in begin() and
 * commit(), and calls rollback() when a change between them fails. The step counters are shared by
 * all connections of the program, the thread mark belongs to each thread.
 */
#include "Connection.h"

#include <sqlite3.h>

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>

namespace vesperholm::daokit {

namespace {

// Counted across all connections. Relaxed increments are enough, since the counts order no other
// memory.
std::atomic<std::uint64_t> stepsTaken{0};
std::atomic<std::uint64_t> stepsOffStore{0};
// False on a new thread until markStoreThread() runs on it, so a thread that steps a statement
// before being marked counts as off the store.
thread_local bool onStoreThread = false;

// Every statement step goes through here, so the store can tell where SQLite was called from.
int step(sqlite3_stmt* statement) {
    stepsTaken.fetch_add(1, std::memory_order_relaxed);
    if (!onStoreThread) {
        stepsOffStore.fetch_add(1, std::memory_order_relaxed);
#ifndef NDEBUG
        // Stops a debug build before the statement runs. With NDEBUG defined the step is only
        // counted and then goes ahead.
        qFatal("daokit: SQLite was called off the record store's thread");
#endif
    }
    return sqlite3_step(statement);
}

// Accepts an ASCII-style name that does not start with a digit: "note_2" passes, "2note", "a b"
// and the empty name do not. The casts matter because the character tests are undefined for
// negative char values.
bool isIdentifier(const std::string& name) {
    if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_'))
        return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Escapes nothing, so it relies on the name having passed isIdentifier(), which lets no quote
// character through. The quotes allow names that are SQL keywords, such as "order".
std::string quoted(const std::string& name) {
    return '"' + name + '"';
}

// The name is part of the file format: createTableSql(), upsertSql(), conditionOf(), the index and
// verify() have to agree on it, and existing files already carry it.
std::string foldedName(const Column& column) {
    return column.name + "_casefold";
}

// Used both for the stored copy and for the operand of a caseless filter, so the two sides compare
// equal: "ANNA" is kept as "anna" and a search for "Anna" looks for "anna". Changing the folding
// would leave the copies already stored folded the old way.
std::string folded(const std::string& text) {
    return QString::fromStdString(text).toCaseFolded().toStdString();
}

// Booleans are kept as 0 or 1 and dates as milliseconds since the epoch, so both fit INTEGER and
// dates compare in time order.
const char* sqlType(ColumnType type) {
    return type == ColumnType::text ? "TEXT" : "INTEGER";
}

// The value alternative that a column of the type holds.
bool holds(const Value& value, ColumnType type) {
    switch (type) {
    case ColumnType::text:
        return std::holds_alternative<std::string>(value);
    case ColumnType::boolean:
        return std::holds_alternative<bool>(value);
    case ColumnType::integer:
        return std::holds_alternative<std::int64_t>(value);
    case ColumnType::date:
        return std::holds_alternative<QDateTime>(value);
    }
    return false;
}

// Answers the first objection to the schema, or an empty text when there is none. The SQL builders
// rely on what it establishes: names that can be quoted as they are, caseless columns that are
// text, and a key made of existing columns.
std::string validated(const Schema& schema) {
    if (!isIdentifier(schema.table))
        return "the table name \"" + schema.table + "\" is not an identifier";
    bool hasId = false;
    for (const auto& c : schema.columns) {
        if (!isIdentifier(c.name)) return "the column name \"" + c.name + "\" is not an identifier";
        if (c.caseless && c.type != ColumnType::text)
            return "the caseless column " + c.name + " is not text";
        if (c.name == "id") hasId = c.type == ColumnType::text;
    }
    if (!hasId) return "the table " + schema.table + " has no text column id";
    for (const auto& k : schema.key) {
        bool known = false;
        for (const auto& c : schema.columns)
            known = known || c.name == k;
        if (!known) return "the key column " + k + " of " + schema.table + " is not a column";
    }
    return schema.key.empty() ? "the table " + schema.table + " has no key" : std::string();
}

// fetch() reads cells by position, so this order has to stay that of schema.columns.
std::string columnList(const Schema& schema) {
    std::string list;
    for (const auto& c : schema.columns) {
        if (!list.empty()) list += ',';
        list += quoted(c.name);
    }
    return list;
}

std::string keyList(const Schema& schema) {
    std::string list;
    for (const auto& k : schema.key) {
        if (!list.empty()) list += ',';
        list += quoted(k);
    }
    return list;
}

std::string createTableSql(const Schema& schema) {
    std::string sql = "CREATE TABLE IF NOT EXISTS " + quoted(schema.table) + " (";
    bool first = true;
    auto add = [&](const std::string& definition) {
        if (!first) sql += ", ";
        sql += definition;
        first = false;
    };
    for (const auto& c : schema.columns) {
        // SQLite lets NULL into a primary key column that is not the rowid, and NULLs never
        // conflict with each other, so without NOT NULL an upsert could add a second row instead
        // of replacing the first.
        add(quoted(c.name) + ' ' + sqlType(c.type) + (schema.isKey(c.name) ? " NOT NULL" : ""));
        if (c.caseless) add(quoted(foldedName(c)) + " TEXT");
    }
    add("PRIMARY KEY (" + keyList(schema) + ")");
    return sql + ")";
}

// Numbers the parameters in the order put() binds them: first all columns, then the folded copies.
// With the columns id and name (caseless) and the key id, id is ?1, name is ?2 and name_casefold
// is ?3. On a conflict name and name_casefold are updated in place, so the row keeps its rowid and
// with it its place in store order.
std::string upsertSql(const Schema& schema) {
    std::string names, values, updates;
    int parameter = 0;
    auto append = [](std::string& list, const std::string& item) {
        if (!list.empty()) list += ',';
        list += item;
    };
    auto add = [&](const std::string& name) {
        append(names, quoted(name));
        append(values, '?' + std::to_string(++parameter));
        if (!schema.isKey(name)) append(updates, quoted(name) + "=excluded." + quoted(name));
    };
    for (const auto& c : schema.columns)
        add(c.name);
    for (const auto& c : schema.columns)
        if (c.caseless) add(foldedName(c));
    return "INSERT INTO " + quoted(schema.table) + " (" + names + ") VALUES (" + values +
           ") ON CONFLICT(" + keyList(schema) + ") DO " +
           (updates.empty() ? "NOTHING" : "UPDATE SET " + updates);
}

// The WHERE clause of a filter, with the one operand it binds as ?1.
struct Condition {
    std::string clause;
    ColumnType type = ColumnType::text;
    Value operand;
};

// Gives nothing, with the reason in `error`, when the filter does not suit the schema: an unknown
// property, an operand of another type, or a caseless test on a column without a folded copy.
// Callers report that as SQLITE_MISUSE themselves, because SQLite was not asked and has no code
// for it.
std::optional<Condition> conditionOf(const Schema& schema, const Filter& filter,
                                     std::string& error) {
    const Column* column = nullptr;
    for (const auto& c : schema.columns)
        if (c.name == filter.property()) column = &c;
    if (!column) {
        error = "the table " + schema.table + " has no property " + filter.property();
        return std::nullopt;
    }
    // bindValue() would quietly turn a value of another type into an empty one, so the filter
    // would test for something nobody asked for.
    if (!holds(filter.operand(), column->type)) {
        error = "the operand of \"" + filter.description() + "\" does not fit the column";
        return std::nullopt;
    }
    switch (filter.test()) {
    case Filter::Test::equals:
        return Condition{quoted(column->name) + " = ?1", column->type, filter.operand()};
    case Filter::Test::greaterThan:
        return Condition{quoted(column->name) + " > ?1", column->type, filter.operand()};
    case Filter::Test::equalsIgnoringCase:
    case Filter::Test::containsIgnoringCase:
        break;
    }
    if (!column->caseless) {
        error = "the column " + column->name + " of " + schema.table +
                " is not kept for caseless matching";
        return std::nullopt;
    }
    // The operand is text here: it fits the column's type, and validated() accepts caseless only
    // on text columns.
    Value operand = folded(std::get<std::string>(filter.operand()));
    std::string name = quoted(foldedName(*column));
    if (filter.test() == Filter::Test::equalsIgnoringCase)
        return Condition{name + " = ?1", ColumnType::text, std::move(operand)};
    // instr, unlike LIKE, has no wildcards.
    return Condition{"instr(" + name + ", ?1) > 0", ColumnType::text, std::move(operand)};
}

int bindValue(sqlite3_stmt* statement, int index, ColumnType type, const Value& value) {
    switch (type) {
    case ColumnType::text: {
        // The text is a local copy that ends with this block, hence SQLITE_TRANSIENT, which makes
        // SQLite take its own copy during the call.
        std::string text = textOf(value);
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    case ColumnType::boolean:
        return sqlite3_bind_int(statement, index, booleanOf(value) ? 1 : 0);
    case ColumnType::integer:
        return sqlite3_bind_int64(statement, index, integerOf(value));
    case ColumnType::date: {
        QDateTime date = dateOf(value);
        return date.isValid() ? sqlite3_bind_int64(statement, index, date.toMSecsSinceEpoch())
                              : sqlite3_bind_null(statement, index);
    }
    }
    return SQLITE_MISUSE;
}

Value read(sqlite3_stmt* statement, int index, ColumnType type) {
    switch (type) {
    case ColumnType::text: {
        // The text is asked for before its length, since the first call may convert the cell and
        // the byte count belongs to the converted form. Using the count keeps texts with embedded
        // zero bytes whole.
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return text ? std::string(text, std::size_t(sqlite3_column_bytes(statement, index)))
                    : std::string();
    }
    case ColumnType::boolean:
        return sqlite3_column_int64(statement, index) != 0;
    case ColumnType::integer:
        return std::int64_t(sqlite3_column_int64(statement, index));
    case ColumnType::date:
        // Without this test a NULL would read as 0 and turn an invalid date into the first instant
        // of 1970.
        if (sqlite3_column_type(statement, index) == SQLITE_NULL) return QDateTime();
        // UTC: the same instant without the cost of local-time rules on every row.
        return QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(statement, index), Qt::UTC);
    }
    return std::string();
}

// Leaves a cached statement ready for its next use, and ends the read it may hold open.
struct Resetting {
    sqlite3_stmt* statement;
    ~Resetting() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

} // namespace

void Connection::markStoreThread() {
    onStoreThread = true;
}

Store::Steps Connection::steps() {
    return {stepsTaken.load(), stepsOffStore.load()};
}

// SQLITE_OPEN_NOMUTEX leaves out SQLite's own locking of the connection, so callers must keep it
// to one thread at a time.
std::unique_ptr<Connection> Connection::open(const QString& path, std::string& error, int* code,
                                             int busyMilliseconds) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails. It holds the message and the
        // code, so both are read before it is closed; closing a null handle does nothing.
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        if (code) *code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close(db);
        return nullptr;
    }
    // From here on the connection owns the handle, and the early return below closes it.
    std::unique_ptr<Connection> connection(new Connection(db));
    sqlite3_extended_result_codes(db, 1);
    // Writers take turns; a reader in WAL mode never waits.
    sqlite3_busy_timeout(db, busyMilliseconds);
    // The first statement reads the header: a file that is no database fails here.
    if (!connection->execute("PRAGMA journal_mode=WAL", error) ||
        !connection->execute("PRAGMA synchronous=NORMAL", error)) {
        // Read before returning, because the return destroys the connection and closes the handle.
        if (code) *code = sqlite3_extended_errcode(db);
        return nullptr;
    }
    return connection;
}

Connection::~Connection() {
    // The statements go first: sqlite3_close() refuses to close a connection that still has
    // unfinalized ones.
    for (auto& [sql, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

std::string Connection::lastError() const {
    return sqlite3_errmsg(db_);
}

bool Connection::execute(const std::string& sql, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        error = lastError();
        return false;
    }
    int rc;
    while ((rc = step(statement)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) error = lastError();
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

// The SQL text is the cache key. The connection keeps the statement and finalizes it in its
// destructor, so callers only reset it, through Resetting.
sqlite3_stmt* Connection::statement(const std::string& sql, std::string& error) {
    auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK) {
        error = lastError();
        sqlite3_finalize(statement);
        return nullptr;
    }
    statements_.emplace(sql, statement);
    return statement;
}

bool Connection::quickCheck(std::string& error, int* code) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &statement, nullptr) != SQLITE_OK) {
        error = lastError();
        if (code) *code = sqlite3_extended_errcode(db_);
        return false;
    }
    std::string verdict;
    int rc;
    while ((rc = step(statement)) == SQLITE_ROW) {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Damage can come as many rows; the first is kept as the reason and the others are stepped
        // over.
        if (text && verdict.empty()) verdict = text;
    }
    // A check that ran to its end without saying "ok" means damage; one that broke off reports
    // why, such as a lock. The code and message are taken before the statement is finalized.
    int failure = rc == SQLITE_DONE ? SQLITE_CORRUPT : sqlite3_extended_errcode(db_);
    if (rc != SQLITE_DONE) verdict = lastError();
    sqlite3_finalize(statement);
    if (verdict == "ok") return true;
    error = verdict.empty() ? "the integrity check gave no answer" : verdict;
    if (code) *code = failure;
    return false;
}

// Does its work once per table name and connection. The name is remembered only after the script
// succeeded, so a failed attempt is made again at the next call.
bool Connection::ensureTable(const Schema& schema, std::string& error) {
    if (tables_.count(schema.table)) return true;
    error = validated(schema);
    if (!error.empty()) return false;
    std::string script = createTableSql(schema) + ";\n";
    for (const auto& c : schema.columns) {
        if (!c.indexed) continue;
        // Caseless tests look at the folded copy, so that is the column indexed: a caseless name
        // in the table people gets the index people_by_name_casefold.
        std::string column = c.caseless ? foldedName(c) : c.name;
        script += "CREATE INDEX IF NOT EXISTS " + quoted(schema.table + "_by_" + column) + " ON " +
                  quoted(schema.table) + " (" + quoted(column) + ");\n";
    }
    char* message = nullptr;
    // sqlite3_exec() steps its statements internally and bypasses step(), so the thread check is
    // repeated here and the whole script counts as one step.
    stepsTaken.fetch_add(1, std::memory_order_relaxed);
    if (!onStoreThread) stepsOffStore.fetch_add(1, std::memory_order_relaxed);
#ifndef NDEBUG
    if (!onStoreThread) qFatal("daokit: SQLite was called off the record store's thread");
#endif
    if (sqlite3_exec(db_, script.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        error = message ? message : lastError();
        sqlite3_free(message);
        return false;
    }
    tables_.insert(schema.table);
    return true;
}

// IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and not
// at a change halfway through the transaction.
int Connection::begin(std::string& error) {
    return execute("BEGIN IMMEDIATE", error) ? SQLITE_OK : lastCode();
}

int Connection::commit(std::string& error) {
    if (execute("COMMIT", error)) return SQLITE_OK;
    // Saved first, because the ROLLBACK is a statement of its own and replaces SQLite's last code.
    // Without the rollback a COMMIT that failed on a lock would leave the transaction open, and
    // the next begin() would fail.
    const int code = lastCode();
    rollback();
    return code;
}

void Connection::rollback() {
    // Without a transaction open (SQLite may have rolled it back itself) there is nothing to undo.
    if (sqlite3_get_autocommit(db_)) return;
    std::string ignored;
    execute("ROLLBACK", ignored);
}

// Opens no transaction and stops at the first row that fails; rows before it stay written until
// the caller rolls back. A row shorter than the schema is filled up with empty values: empty text,
// 0, false or a null date.
int Connection::put(const Schema& schema, const std::vector<Row>& rows, std::string& error) {
    if (!ensureTable(schema, error)) return failure();
    sqlite3_stmt* insert = statement(upsertSql(schema), error);
    if (!insert) return failure();
    for (const auto& row : rows) {
        Resetting resetting{insert};
        int parameter = 0;
        int rc = SQLITE_OK;
        for (std::size_t i = 0; i < schema.columns.size() && rc == SQLITE_OK; ++i)
            rc = bindValue(insert, ++parameter, schema.columns[i].type, at(row, i));
        // The second pass has to follow the same order as the second loop of upsertSql(), as
        // `parameter` simply counts on.
        for (std::size_t i = 0; i < schema.columns.size() && rc == SQLITE_OK; ++i)
            if (schema.columns[i].caseless)
                rc = bindValue(insert, ++parameter, ColumnType::text, folded(textOf(at(row, i))));
        if (rc != SQLITE_OK || step(insert) != SQLITE_DONE) {
            error = lastError();
            return failure();
        }
    }
    return SQLITE_OK;
}

// Appends to `rows`, but empties it when a step fails, so that a partial result is not taken for a
// whole one.
int Connection::fetch(const Schema& schema, const std::optional<Filter>& filter,
                      std::vector<Row>& rows, std::string& error) {
    if (!ensureTable(schema, error)) return failure();
    std::optional<Condition> condition;
    if (filter && !(condition = conditionOf(schema, *filter, error))) return SQLITE_MISUSE;
    std::string sql = "SELECT " + columnList(schema) + " FROM " + quoted(schema.table) +
                      (condition ? " WHERE " + condition->clause : "") + " ORDER BY rowid";
    sqlite3_stmt* select = statement(sql, error);
    if (!select) return failure();
    Resetting resetting{select};
    if (condition) bindValue(select, 1, condition->type, condition->operand);
    int rc;
    while ((rc = step(select)) == SQLITE_ROW) {
        Row row;
        row.reserve(schema.columns.size());
        for (std::size_t i = 0; i < schema.columns.size(); ++i)
            row.push_back(read(select, int(i), schema.columns[i].type));
        rows.push_back(std::move(row));
    }
    if (rc == SQLITE_DONE) return SQLITE_OK;
    error = lastError();
    rows.clear();
    return failure();
}

// Without a filter the DELETE has no WHERE and empties the table. Matching no row is a success
// too.
int Connection::erase(const Schema& schema, const std::optional<Filter>& filter,
                      std::string& error) {
    if (!ensureTable(schema, error)) return failure();
    std::optional<Condition> condition;
    if (filter && !(condition = conditionOf(schema, *filter, error))) return SQLITE_MISUSE;
    sqlite3_stmt* remove = statement("DELETE FROM " + quoted(schema.table) +
                                         (condition ? " WHERE " + condition->clause : ""),
                                     error);
    if (!remove) return failure();
    Resetting resetting{remove};
    if (condition) bindValue(remove, 1, condition->type, condition->operand);
    if (step(remove) == SQLITE_DONE) return SQLITE_OK;
    error = lastError();
    return failure();
}

int Connection::systemError() const {
    return sqlite3_system_errno(db_);
}

// Reads the table's description and creates nothing. Columns the schema does not name are
// accepted, and column types are not compared.
int Connection::verify(const Schema& schema, std::string& error) {
    error = validated(schema);
    if (!error.empty()) return SQLITE_MISUSE;
    sqlite3_stmt* info = nullptr;
    const std::string sql = "PRAGMA table_info(" + quoted(schema.table) + ")";
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &info, nullptr) != SQLITE_OK) {
        error = lastError();
        sqlite3_finalize(info);
        return failure();
    }
    std::unordered_set<std::string> columns;
    std::vector<std::pair<int, std::string>> key;
    int rc;
    while ((rc = step(info)) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
        columns.insert(name);
        // Column 5 is the place in the primary key, counted from 1, and 0 for a column outside it.
        if (const int place = sqlite3_column_int(info, 5); place > 0) key.emplace_back(place, name);
    }
    sqlite3_finalize(info);
    if (rc != SQLITE_DONE) {
        error = lastError();
        return failure();
    }
    if (columns.empty()) return SQLITE_OK; // made on first use
    auto missing = [&](const std::string& name) {
        error = "the table " + schema.table + " has no column " + name;
        return SQLITE_CORRUPT;
    };
    for (const auto& c : schema.columns) {
        if (!columns.count(c.name)) return missing(c.name);
        if (c.caseless && !columns.count(foldedName(c))) return missing(foldedName(c));
    }
    // table_info lists columns in table order, so the key is sorted by place before it is
    // compared. The order counts: a table keyed by (a, b) does not match a schema keyed by (b, a).
    std::sort(key.begin(), key.end());
    std::vector<std::string> keyColumns;
    for (auto& [place, name] : key)
        keyColumns.push_back(std::move(name));
    if (keyColumns != schema.key) {
        error = "the table " + schema.table + " is not kept by the key it needs";
        return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
}

int Connection::lastCode() const {
    return sqlite3_extended_errcode(db_);
}

int Connection::failure() const {
    const int code = lastCode();
    // A failure SQLite has no code for (a schema this connection refuses) is a misuse.
    return code == SQLITE_OK ? SQLITE_MISUSE : code;
}

} // namespace vesperholm::daokit
