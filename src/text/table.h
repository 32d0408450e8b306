#pragma once

#include <QString>

#include <span>
#include <stdexcept>
#include <vector>

namespace tavin {

/// Its text reads "<file>:<line>: <fault>".
class TableError : public std::runtime_error {
public:
    TableError(const QString& path, int line, const QString& fault);
};

/// A UTF-8 file of tab-separated cells whose first line names the columns.
///
/// Empty lines are passed over. A row may leave out empty cells at its end, as editors tend to trim them.
/// Every fault is a TableError.
class Table {
public:
    /// Valid as long as its table, and so are the views that it hands out.
    class Row {
    public:
        QStringView cell(QStringView column) const;
        QString text(QStringView column) const { return cell(column).toString(); }
        int number(QStringView column) const;
        /// The cell must be 0 or 1.
        bool flag(QStringView column) const;

        int line() const { return line_; }
        /// For faults that only the caller can see.
        [[noreturn]] void fail(const QString& fault) const;

    private:
        friend Table;
        Row(const Table& table, std::size_t firstCell, int line);

        const Table* table_;
        std::size_t firstCell_;
        int line_;
    };

    /// `path` may name an embedded file, ":/content/...".
    explicit Table(const QString& path);
    /// A table that is already in memory; `path` only names it in errors.
    Table(QString path, QString content);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    std::span<const Row> rows() const { return rows_; }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    bool hasColumn(QStringView column) const;

private:
    QString path_;
    QString content_;
    std::vector<QStringView> columns_;
    std::vector<QStringView> cells_;
    std::vector<Row> rows_;
};

} // namespace tavin
