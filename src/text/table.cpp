/*
 * Reads a file into one string and cuts it into views, so that no cell is copied. The cells of all
 * rows lie in one flat vector, each row taking as many places as there are columns. A lookup finds
 * the column's position by its name and adds it to the row's first cell. Faults carry the path and
 * a line number through TableError.
 */
#include "text/table.h"

#include "text/literals.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace tavin {
namespace {

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TableError(path, 1, u"cannot be read: "_s + file.errorString());
    QStringDecoder decode(QStringDecoder::Utf8);
    QString text = decode(file.readAll());
    if (decode.hasError()) {
        const auto before = text.left(text.indexOf(QChar::ReplacementCharacter));
        throw TableError(path, static_cast<int>(before.count(u'\n')) + 1, u"is not UTF-8"_s);
    }
    return text;
}

// Gives one cell more than the line has tabs: "a", tab, tab, "b" becomes "a", an empty cell and
// "b".
void appendCells(QStringView line, std::vector<QStringView>& cells)
{
    for (auto tab = line.indexOf(u'\t'); tab >= 0; tab = line.indexOf(u'\t')) {
        cells.push_back(line.first(tab));
        line = line.sliced(tab + 1);
    }
    cells.push_back(line);
}

} // namespace

TableError::TableError(const QString& path, int line, const QString& fault)
    : std::runtime_error(u"%1:%2: %3"_s.arg(path, QString::number(line), fault).toStdString())
{
}

Table::Table(const QString& path) : Table(path, readText(path)) {}

Table::Table(QString path, QString content) : path_(std::move(path)), content_(std::move(content))
{
    // The views must point into the member, as the parameter has been moved from.
    const auto lines = QStringView(content_).split(u'\n');
    int number = 0;
    for (QStringView line : lines) {
        ++number;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (columns_.empty()) {
            appendCells(line, columns_);
            rows_.reserve(lines.size());
            cells_.reserve(lines.size() * columns_.size());
            continue;
        }
        // An index stays valid when `cells_` grows, which a pointer would not.
        const std::size_t first = cells_.size();
        // The row goes in before its cells are counted, so that its fail() can name the line.
        rows_.push_back(Row(*this, first, number));
        appendCells(line, cells_);
        if (const std::size_t count = cells_.size() - first; count > columns_.size())
            rows_.back().fail(u"%1 cells, but only %2 columns"_s.arg(count).arg(columns_.size()));
        // Fills a short row with empty views. With 4 columns and 2 cells, two are added, and
        // cell() stays within the row.
        cells_.resize(first + columns_.size());
    }
    if (columns_.empty())
        throw TableError(path_, 1, u"the header line is missing"_s);
}

bool Table::hasColumn(QStringView column) const
{
    return std::ranges::find(columns_, column) != columns_.end();
}

Table::Row::Row(const Table& table, std::size_t firstCell, int line)
    : table_(&table), firstCell_(firstCell), line_(line)
{
}

QStringView Table::Row::cell(QStringView column) const
{
    const auto& columns = table_->columns_;
    const auto found = std::ranges::find(columns, column);
    if (found == columns.end())
        throw TableError(table_->path_, 1, u"the column \"%1\" is missing"_s.arg(column));
    return table_->cells_[firstCell_ + (found - columns.begin())];
}

// An empty cell is no number either, so a caller with an optional value has to test cell() first.
int Table::Row::number(QStringView column) const
{
    bool ok = false;
    const int value = cell(column).toInt(&ok);
    if (!ok)
        fail(u"%1 is \"%2\", not a whole number"_s.arg(column, cell(column)));
    return value;
}

bool Table::Row::flag(QStringView column) const
{
    const QStringView value = cell(column);
    if (value != u"0" && value != u"1")
        fail(u"%1 is \"%2\", not 0 or 1"_s.arg(column, value));
    return value == u"1";
}

void Table::Row::fail(const QString& fault) const
{
    throw TableError(table_->path_, line_, fault);
}

} // namespace tavin
