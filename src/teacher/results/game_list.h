#pragma once

#include "runtime/time/timer.h"
#include "teacher/results/game.h"

#include <QListView>

#include <span>

class QStringListModel;

namespace tavin {

class CustomToolTip;

/// The game tiles in rows of two, a page at a time. Nothing but showPage() scrolls them.
class GameList : public QListView {
public:
    static constexpr int itemWidth = 250;
    static constexpr int itemHeight = 125;
    static constexpr int itemHorizontalGap = 20;
    static constexpr int itemVerticalGap = 10;
    static constexpr int itemsToShow = 8;

    /// The first tile stands at `corner` of `view`, which also takes the tooltip.
    GameList(QWidget& view, QPoint corner);

    /// Shows the first page. The games must outlive their showing.
    void setGames(std::span<const Game> games);
    /// Null for an index without a tile.
    const Game* gameAt(const QModelIndex& index) const;

    int currentPage() const { return currentPage_; }
    int pageCount() const;
    /// Pages count from 1.
    void showPage(int page);

protected:
    bool viewportEvent(QEvent* input) override;
    void hideEvent(QHideEvent*) override { hover({}); }

private:
    class Delegate;

    void pointerMoved(QPoint position);
    void hover(const QModelIndex& index);
    void showToolTip();

    std::span<const Game> games_;
    int currentPage_ = 1;
    QStringListModel* titles_;
    CustomToolTip* toolTip_;
    QPersistentModelIndex hovered_;
    QPoint pointer_; ///< In the view's coordinates.
    Timer toolTipDelay_;
};

} // namespace tavin
