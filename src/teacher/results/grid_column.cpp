/*
 * Turns column entries into columns that carry their own behaviour: the field name decides here,
 * once, how a column labels and compares rows. The model then labels and sorts through these
 * functions without asking for the field. Widths take two steps: a column may fix its own when it
 * is built, and columnWidths() shares out what is left once the space is known.
 */
#include "teacher/results/grid_column.h"

#include "runtime/text/font.h"
#include "teacher/look/theme.h"
#include "teacher/results/result_bar.h"
#include "teacher/results/result_texts.h"

#include <QCollator>

namespace tavin {

namespace {

constexpr int chapterWidth = 190;
constexpr int durationWidth = 70;
constexpr int dateWidth = 124;
constexpr double cellPadding = 8;

/// So that "Doppelseite 2" comes before "Doppelseite 10".
QCollator numericCollator()
{
    QCollator collator{QLocale(QLocale::German)};
    collator.setNumericMode(true);
    return collator;
}

GridColumn buildColumn(const ColumnEntry& entry, bool crowded, std::span<const Chapter> allChapters)
{
    GridColumn column{.dataField = entry.attr, .headerText = entry.header};
    if (entry.attr == result_field::startedAt) {
        // Fixed only beside many columns. Otherwise the date takes an equal share of the free
        // space.
        column.width = crowded ? std::optional(dateWidth) : std::nullopt;
        column.label = [](const GridRow& row) { return formatDate(row.started_at); };
        column.less = [](const GridRow& a, const GridRow& b) { return a.started_at < b.started_at; };
    } else if (entry.attr == result_field::kapname) {
        column.width = crowded ? std::optional(chapterWidth) : std::nullopt;
        // Copies the span but not the chapters, which is why these have to outlive the column.
        column.label = [allChapters](const GridRow& row) { return parseKapname(row.kapname, allChapters); };
        // The collator is made once for the column and kept in the function, not made anew for
        // each comparison.
        column.less = [before = numericCollator()](const GridRow& a, const GridRow& b) {
            return before(a.kapname, b.kapname);
        };
    } else if (entry.attr == result_field::duration) {
        column.width = durationWidth;
        column.label = [](const GridRow& row) { return formatTime(row.duration); };
        column.less = [](const GridRow& a, const GridRow& b) { return a.duration < b.duration; };
    } else if (entry.attr == result_field::ergebnis) {
        column.hasResultBar = true;
        column.label = [](const GridRow& row) {
            return u"%1 · %2 · %3"_s.arg(row.richtig1).arg(row.richtig2).arg(row.falsch);
        };
        column.less = [](const GridRow& a, const GridRow& b) { return std::is_lt(sortOnResult(a, b)); };
    }
    // An unknown field keeps the defaults: empty labels, and a comparison that leaves the rows as
    // they are.
    return column;
}

std::pair<double, double> shares(const ResultRow& row)
{
    // Adding as double avoids integer overflow and makes the divisions below exact enough: counts
    // of 6, 2 and 2 give 0.6 and 0.2.
    const double total = static_cast<double>(row.richtig1) + row.richtig2 + row.falsch;
    // Dividing by zero would give NaN, which has no place in an order. -1 lies below every real
    // share.
    if (total == 0)
        return {-1, -1};
    return {row.richtig1 / total, row.richtig2 / total};
}

} // namespace

void GridColumn::paintCell(QPainter& painter, const QRectF& cell, const GridRow& row, int fontSize) const
{
    QRectF text = cell.adjusted(cellPadding, 0, 0, 0);
    if (hasResultBar) {
        // In a cell 44 high the label gets the upper 26.4, and the bar the next 10.56.
        text.adjust(0, 0, -cellPadding, -cell.height() * 0.4);
        const QRectF bar(text.bottomLeft(), QSizeF(text.width(), cell.height() * 0.24));
        ResultBar::of(row, row.useBlueColors).paint(painter, bar);
    }
    theme::paintLine(painter, text, label(row), schoolFont(fontSize));
}

std::vector<GridColumn> buildColumns(std::vector<ColumnEntry> entries, std::span<const Chapter> allChapters)
{
    // Entries with the same position stay in the order given.
    std::ranges::stable_sort(entries, {}, &ColumnEntry::colindex);
    std::vector<GridColumn> columns;
    columns.reserve(entries.size());
    // From four columns on, date and chapter get fixed widths.
    for (const ColumnEntry& entry : entries)
        columns.push_back(buildColumn(entry, entries.size() > 3, allChapters));
    return columns;
}

std::vector<int> columnWidths(std::span<const GridColumn> columns, int total)
{
    int sharing = 0;
    for (const GridColumn& column : columns) {
        total -= column.width.value_or(0);
        sharing += column.width ? 0 : 1;
    }
    std::vector<int> widths;
    // With 600 in total and fixed widths of 190, 124 and 70, a single free column gets 216. The
    // divisor cannot be 0, as a column without a width has been counted in it. Too little space
    // gives 0, never a negative width.
    for (const GridColumn& column : columns)
        widths.push_back(column.width ? *column.width : std::max(total, 0) / sharing);
    return widths;
}

std::partial_ordering sortOnResult(const ResultRow& a, const ResultRow& b)
{
    return shares(a) <=> shares(b);
}

} // namespace tavin
