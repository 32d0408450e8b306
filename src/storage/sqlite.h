#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

/// As much of SQLite as the storage needs. Every failure is a StorageError that names the file.
namespace tavin::sqlite {

class Connection;

/// The rows of a running statement. Its connection must outlive it.
class Rows {
public:
    /// Moves to the first or the next row; false when there is none.
    bool next();

    /// Columns count from 0. NULL reads as 0, as the empty text, and as nothing.
    int integer(int column) const;
    QString text(int column) const;
    std::optional<double> real(int column) const;

private:
    friend class Connection;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    Rows(const Connection& connection, std::string_view sql);
    void bind(int index, int value);
    void bind(int index, QStringView value);

    const Connection& connection_;
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

/// One open database file. Values reach a statement only as its bound parameters ?1, ?2 and so on.
class Connection {
public:
    enum class IfMissing { Fail, Create };

    explicit Connection(QString file, IfMissing ifMissing = IfMissing::Fail);

    template <typename... Values>
    [[nodiscard]] Rows executeQuery(std::string_view sql, const Values&... values) const
    {
        Rows rows(*this, sql);
        [[maybe_unused]] int index = 0;
        (rows.bind(++index, values), ...);
        return rows;
    }

    /// Runs a statement to its end, and gives the number of rows that it changed.
    template <typename... Values>
    int execute(std::string_view sql, const Values&... values)
    {
        for (Rows rows = executeQuery(sql, values...); rows.next();) {
        }
        return changedRows();
    }

    /// Runs an INSERT, and gives the new row's id.
    template <typename... Values>
    int insert(std::string_view sql, const Values&... values)
    {
        execute(sql, values...);
        return lastInsertedId();
    }

    /// Runs several statements that take no values.
    void executeScript(const QByteArray& sql);

    /// Makes `target` a page-by-page copy of this database.
    void copyTo(Connection& target) const;

    const QString& file() const { return file_; }
    sqlite3* handle() const { return handle_.get(); }

private:
    friend class Rows;
    struct Close {
        void operator()(sqlite3* handle) const;
    };

    int changedRows() const;
    int lastInsertedId() const;
    void check(int status) const;

    QString file_;
    std::unique_ptr<sqlite3, Close> handle_;
};

/// Everything written while it lives is undone unless commit() succeeds.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& connection_;
};

} // namespace tavin::sqlite
