/*
 * Wraps SQLite's C handles in owners and turns failing status codes into StorageError through
 * Connection::check. A Rows compiles a statement, takes its values by bind and then steps through
 * next, and its column getters read the row that the last successful next stopped at. Transaction
 * rolls back in its destructor unless commit has ended it.
 */
#include "storage/sqlite.h"

#include "runtime/core/trace.h"
#include "session/storage_error.h"

#include <sqlite3.h>

namespace tavin::sqlite {
namespace {

/// Long enough for another instance to finish a commit, short enough not to feel like a hang.
constexpr std::chrono::milliseconds lockPatience = 500ms;

} // namespace

void Rows::Finalize::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Rows::Rows(const Connection& connection, std::string_view sql) : connection_(connection)
{
    trace(u"QUERY: "_s + QString::fromUtf8(sql));
    sqlite3_stmt* statement = nullptr;
    // The length is passed because a string_view need not end in a zero. On failure SQLite leaves
    // the statement null, so nothing leaks when check throws.
    connection.check(sqlite3_prepare_v2(connection.handle(), sql.data(), static_cast<int>(sql.size()),
                                        &statement, nullptr));
    statement_.reset(statement);
}

void Rows::bind(int index, int value)
{
    connection_.check(sqlite3_bind_int(statement_.get(), index, value));
}

void Rows::bind(int index, QStringView value)
{
    const QByteArray text = value.toUtf8();
    // Makes SQLite take its own copy, as text is gone when this method returns.
    connection_.check(sqlite3_bind_text(statement_.get(), index, text.constData(),
                                        static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

bool Rows::next()
{
    const int status = sqlite3_step(statement_.get());
    connection_.check(status);
    return status == SQLITE_ROW;
}

int Rows::integer(int column) const
{
    return sqlite3_column_int(statement_.get(), column);
}

QString Rows::text(int column) const
{
    // The text is fetched before its length, since the fetch may convert the value and change the
    // byte count. NULL gives a null string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement_.get(), column));
}

std::optional<double> Rows::real(int column) const
{
    if (sqlite3_column_type(statement_.get(), column) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_double(statement_.get(), column);
}

void Connection::Close::operator()(sqlite3* handle) const
{
    sqlite3_close_v2(handle);
}

Connection::Connection(QString file, IfMissing ifMissing) : file_(std::move(file))
{
    const int create = ifMissing == IfMissing::Create ? SQLITE_OPEN_CREATE : 0;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file_.toUtf8().constData(), &opened,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | create, nullptr);
    // SQLite usually hands out a handle even when opening fails. It is owned before the check,
    // which reads the message from it and may throw.
    handle_.reset(opened);
    check(status);
    sqlite3_busy_timeout(opened, static_cast<int>(lockPatience.count()));
    // What was reported as written must also outlast a pulled plug.
    executeScript("PRAGMA synchronous = EXTRA");
}

void Connection::executeScript(const QByteArray& sql)
{
    trace(u"QUERY: "_s + QString::fromUtf8(sql));
    check(sqlite3_exec(handle(), sql.constData(), nullptr, nullptr, nullptr));
}

void Connection::copyTo(Connection& target) const
{
    sqlite3_backup* backup = sqlite3_backup_init(target.handle(), "main", handle(), "main");
    if (!backup)
        throw StorageError(target.file(), QString::fromUtf8(sqlite3_errmsg(target.handle())));
    // -1 copies all pages in one step. The backup is finished before the status is looked at, so
    // that a throw does not leak it.
    const int status = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (status != SQLITE_DONE)
        throw StorageError(target.file(), QString::fromUtf8(sqlite3_errstr(status)));
}

int Connection::changedRows() const
{
    return sqlite3_changes(handle());
}

int Connection::lastInsertedId() const
{
    return static_cast<int>(sqlite3_last_insert_rowid(handle()));
}

void Connection::check(int status) const
{
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE)
        throw StorageError(file_, QString::fromUtf8(sqlite3_errmsg(handle())));
}

Transaction::Transaction(Connection& connection) : connection_(connection)
{
    // Takes the write lock now, so that waiting for another instance happens here and not at the
    // first write.
    connection_.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // After a commit, and after some errors such as a full disk, none is open any more.
    if (!sqlite3_get_autocommit(connection_.handle()))
        sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

// If this throws with the transaction still open, the destructor rolls it back.
void Transaction::commit()
{
    connection_.execute("COMMIT");
}

} // namespace tavin::sqlite
