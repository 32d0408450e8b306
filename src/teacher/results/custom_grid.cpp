/*
 * Shows results as a table that paints its own header and cells. Rows and columns live in the
 * model; header and delegate read them through the grid at each paint and keep no copies. A click
 * on a header goes through Qt's sorting to GridModel::sort(), whereas setRows() sorts by itself
 * and then only moves the sort indicator to match. The widths are worked out anew whenever
 * columns, rows or size change.
 */
#include "teacher/results/custom_grid.h"

#include "runtime/text/font.h"
#include "teacher/look/drag_scroller.h"
#include "teacher/results/header_renderer.h"

#include <QHeaderView>
#include <QPainter>

namespace tavin {

namespace {

constexpr int fontSize = 13;
constexpr int headerHeight = 38;
constexpr int rowPitch = 44;

} // namespace

class CustomGrid::Header : public QHeaderView {
public:
    explicit Header(CustomGrid& grid) : QHeaderView(Qt::Horizontal, &grid), grid_(grid)
    {
        setFixedHeight(headerHeight);
        // Keeps the user from dragging the widths; fitColumns() can still set them.
        setSectionResizeMode(Fixed);
        // Qt does this only for the header that a table view makes itself. Without it, a click
        // here would not sort.
        setSectionsClickable(true);
    }

protected:
    void paintSection(QPainter* painter, const QRect& cell, int column) const override
    {
        standardHeaderRenderer.paint(*painter, cell, grid_.columns()[column].headerText, fontSize,
                                     grid_.sortState(column));
    }

private:
    const CustomGrid& grid_;
};

class CustomGrid::Delegate : public QAbstractItemDelegate {
public:
    explicit Delegate(CustomGrid& grid) : QAbstractItemDelegate(&grid), grid_(grid) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, rowPitch}; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Goes by the shown position, so the stripes still alternate after a sort.
        const QColor resting = index.row() % 2 ? theme::stripe : theme::paper;
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(option.rect, selected ? theme::selected : resting);
        grid_.columns()[index.column()].paintCell(*painter, option.rect, grid_.rows()[index.row()], fontSize);
        painter->restore();
    }

private:
    const CustomGrid& grid_;
};

CustomGrid::CustomGrid(QWidget& parent) : QTableView(&parent), model_(new GridModel(this))
{
    setObjectName("grid");
    setHorizontalHeader(new Header(*this));
    setModel(model_);
    setItemDelegate(new Delegate(*this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(rowPitch);
    setShowGrid(false);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setFocusPolicy(Qt::NoFocus);
    setAutoScroll(false);
    setVerticalScrollMode(ScrollPerPixel);
    setSortingEnabled(true);
    DragScroller::attachTo(*this);
}

void CustomGrid::setColumns(std::vector<GridColumn> columns)
{
    model_->setColumns(std::move(columns));
    fitColumns();
}

void CustomGrid::setRows(std::vector<GridRow> rows)
{
    // Runs before the model gets the rows, so an order clicked earlier has no effect. Rows with
    // equal start times keep the order they came in.
    std::ranges::stable_sort(rows, std::greater(), &GridRow::started_at);
    // The reset in the model also drops the selection.
    model_->setRows(std::move(rows));
    fitColumns();
    scrollToTop();

    // Without a date column this is the end, and the indicator lands one past the last column,
    // where sortState() finds no column to match.
    const auto date = std::ranges::find(columns(), result_field::startedAt, &GridColumn::dataField);
    // Moving the indicator emits a signal on which the view would sort once more.
    const QSignalBlocker sortedAlready(horizontalHeader());
    horizontalHeader()->setSortIndicator(static_cast<int>(date - columns().begin()), Qt::DescendingOrder);
}

const GridRow* CustomGrid::selectedItem() const
{
    // All chosen cells lie in one row, so the first will do. The pointer leads into the model's
    // vector and goes stale with the next setRows() or sort.
    const QModelIndexList chosen = selectedIndexes();
    return chosen.isEmpty() ? nullptr : &rows()[chosen.first().row()];
}

std::optional<Qt::SortOrder> CustomGrid::sortState(int column) const
{
    const QHeaderView& header = *horizontalHeader();
    if (column < 0 || column >= header.count() || column != header.sortIndicatorSection())
        return std::nullopt;
    return header.sortIndicatorOrder();
}

void CustomGrid::paintEvent(QPaintEvent* paint)
{
    // Comes first, so that the notice lies on top and the base class is done with its own painter
    // on the viewport.
    QTableView::paintEvent(paint);
    if (rows().empty()) {
        QPainter painter(viewport());
        theme::paintLine(painter, viewport()->rect(), u"Zu diesem Spiel gibt es noch kein Ergebnis."_s,
                         schoolFont(16), theme::softInk, Qt::AlignHCenter);
    }
}

void CustomGrid::resizeEvent(QResizeEvent* resize)
{
    QTableView::resizeEvent(resize);
    fitColumns();
}

void CustomGrid::fitColumns()
{
    int column = 0;
    for (const int width : columnWidths(columns(), viewport()->width()))
        setColumnWidth(column++, width);
}

} // namespace tavin
