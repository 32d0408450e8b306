/*
 * Keeps the rows themselves in the order shown, with no index in between. New columns or rows
 * reset the views, while sort() announces a change of layout and takes held indexes along.
 */
#include "teacher/results/grid_model.h"

#include <numeric>

namespace tavin {

void GridModel::setColumns(std::vector<GridColumn> columns)
{
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

void GridModel::setRows(std::vector<GridRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // Cells of a table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return columns_[index.column()].label(rows_[index.row()]);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= columnCount())
        return {};
    return columns_[section].headerText;
}

void GridModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    Q_EMIT layoutAboutToBeChanged({}, VerticalSortHint);

    // Will hold the old row for each new position: sorting the values 3, 1, 2 upwards gives 1, 2,
    // 0.
    std::vector<int> oldRows(rows_.size());
    std::iota(oldRows.begin(), oldRows.end(), 0);
    const auto& less = columns_[column].less;
    std::ranges::stable_sort(oldRows, [&](int a, int b) {
        // Descending swaps the arguments instead of reversing the result, which would turn equal
        // rows round.
        return order == Qt::AscendingOrder ? less(rows_[a], rows_[b]) : less(rows_[b], rows_[a]);
    });

    std::vector<GridRow> sorted;
    sorted.reserve(rows_.size());
    // Rows may be moved out only now, as the comparison above still reads them.
    for (const int row : oldRows)
        sorted.push_back(std::move(rows_[row]));
    rows_ = std::move(sorted);

    for (const QModelIndex& held : persistentIndexList()) {
        // Looks the other way, from old row to new: in the example, old row 0 is found at 2.
        const auto newRow = std::ranges::find(oldRows, held.row()) - oldRows.begin();
        changePersistentIndex(held, index(static_cast<int>(newRow), held.column()));
    }
    Q_EMIT layoutChanged({}, VerticalSortHint);
}

} // namespace tavin
