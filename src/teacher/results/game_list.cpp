/*
 * Shows games as tiles, using a string list model only for the number of rows and painting each
 * tile from the game at the same position. Paging is plain scrolling by whole page heights, so
 * other ways to scroll are switched off or swallowed. Pointer moves, leaving, hiding and a change
 * of page all end up in hover(), which keeps the highlighted tile, the cursor and the delayed
 * tooltip in step.
 */
#include "teacher/results/game_list.h"

#include "teacher/results/custom_tool_tip.h"
#include "teacher/results/result_texts.h"
#include "teacher/results/spiele_auswahl_renderer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringListModel>

namespace tavin {

namespace {

constexpr int columns = 2;
constexpr QSize cell{GameList::itemWidth + GameList::itemHorizontalGap,
                     GameList::itemHeight + GameList::itemVerticalGap};
// Four rows of 125 + 10 each, so 540.
constexpr int pageHeight = GameList::itemsToShow / columns * cell.height();
constexpr Duration toolTipDelay = 500ms;

} // namespace

class GameList::Delegate : public QAbstractItemDelegate {
public:
    explicit Delegate(GameList& list) : QAbstractItemDelegate(&list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {itemWidth, itemHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const TileState resting = selected ? TileState::Selected : TileState::Normal;
        const Game& game = *list_.gameAt(index);
        painter->save();
        // Hovering wins over being selected.
        getItemRenderer(game)(*painter, option.rect, game,
                              index == list_.hovered_ ? TileState::Hovered : resting);
        painter->restore();
    }

private:
    const GameList& list_;
};

GameList::GameList(QWidget& view, QPoint corner)
    : QListView(&view), titles_(new QStringListModel(this)), toolTip_(new CustomToolTip(view))
{
    setObjectName("gameList");
    setModel(titles_);
    setItemDelegate(new Delegate(*this));
    setFlow(LeftToRight);
    setWrapping(true);
    setGridSize(cell);
    setEditTriggers(NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAutoScroll(false);
    setVerticalScrollMode(ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt wraps a row that fills the width exactly.
    setGeometry(QRect(corner, QSize(columns * cell.width() + 1, pageHeight)));
}

void GameList::setGames(std::span<const Game> games)
{
    games_ = games;
    QStringList titles;
    for (const Game& game : games)
        titles << game.toolTip;
    // One title for each game, so that a valid row of the model is also a valid index into games_.
    titles_->setStringList(titles);
    // Also ends the hover, so a tooltip still waiting for its delay does not meet the new games.
    showPage(1);
}

const Game* GameList::gameAt(const QModelIndex& index) const
{
    return index.isValid() ? &games_[static_cast<std::size_t>(index.row())] : nullptr;
}

int GameList::pageCount() const
{
    // Rounds up: 23 games give 30 / 8 = 3 pages, and no games give 0.
    return (static_cast<int>(games_.size()) + itemsToShow - 1) / itemsToShow;
}

void GameList::showPage(int page)
{
    currentPage_ = page;
    hover({});
    // Qt lays items out later by default. The scroll bar needs its new range first, or it would
    // cut the value below down to the old one.
    executeDelayedItemsLayout();
    // Page 3 starts at 1080.
    verticalScrollBar()->setValue((page - 1) * pageHeight);
}

bool GameList::viewportEvent(QEvent* input)
{
    switch (input->type()) {
    case QEvent::Wheel:
        // Counts as handled, so the wheel cannot leave the list between two pages.
        return true;
    case QEvent::MouseMove:
        pointerMoved(static_cast<QMouseEvent*>(input)->pos());
        break;
    case QEvent::Leave:
        hover({});
        break;
    default:
        break;
    }
    return QListView::viewportEvent(input);
}

void GameList::pointerMoved(QPoint position)
{
    // The tooltip is a child of the view, not of the list, and is moved in the view's coordinates.
    pointer_ = viewport()->mapTo(parentWidget(), position);
    toolTip_->follow(pointer_);
    // Moves within one tile must not call hover(), which would hide the tooltip and start its
    // delay again.
    if (const QModelIndex index = indexAt(position); index != hovered_)
        hover(index);
}

void GameList::hover(const QModelIndex& index)
{
    // Both the tile left and the tile entered change their look.
    update(hovered_);
    hovered_ = index;
    update(hovered_);

    toolTip_->hide();
    toolTipDelay_.stop();
    const Game* game = gameAt(index);
    const bool onGame = game && !game->isPlaceholder;
    viewport()->setCursor(onGame ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (onGame)
        toolTipDelay_.start(toolTipDelay, [this] { showToolTip(); });
}

void GameList::showToolTip()
{
    // Never null here: hover() starts the delay only on a game, and stops it when the hover
    // changes.
    const Game& game = *gameAt(hovered_);
    toolTip_->setHtmlText(toolTipHtml(game.toolTip, game.toolTipIndizes));
    // Needed again, since the new text may have changed the width that the right edge is checked
    // against.
    toolTip_->follow(pointer_);
    toolTip_->raise();
    toolTip_->show();
}

} // namespace tavin
