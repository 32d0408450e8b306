#pragma once

#include "teacher/results/grid_model.h"

#include <QTableView>

namespace tavin {

/// The table of results. A click on a header sorts by that column, a second click the other way round.
class CustomGrid : public QTableView {
public:
    explicit CustomGrid(QWidget& parent);

    const std::vector<GridColumn>& columns() const { return model_->columns(); }
    void setColumns(std::vector<GridColumn> columns);

    const std::vector<GridRow>& rows() const { return model_->rows(); }
    /// Shows the rows from the top, newest first, with none chosen.
    void setRows(std::vector<GridRow> rows);

    /// Null if no row is chosen.
    const GridRow* selectedItem() const;

    /// Nothing for a column that the rows are not sorted by, or that is not there.
    std::optional<Qt::SortOrder> sortState(int column) const;

protected:
    void paintEvent(QPaintEvent* paint) override;
    void resizeEvent(QResizeEvent* resize) override;

private:
    class Header;
    class Delegate;

    void fitColumns();

    GridModel* model_;
};

} // namespace tavin
