#pragma once

#include "runtime/events/event_dispatcher.h"
#include "teacher/results/custom_grid.h"
#include "teacher/results/results_panel.h"

namespace tavin {

namespace event {
/// On a GameResultsAnalysis, after every click on a row.
inline constexpr std::string_view gridClick = "gridClick";
} // namespace event

/// The stored results of one game, a row each.
class GameResultsAnalysis : public ResultsPanel, public EventDispatcher {
public:
    /// `allChapters` must outlive the panel.
    GameResultsAnalysis(QWidget& parent, std::span<const Chapter> allChapters);

    void setColumnOrder(std::vector<ColumnEntry> entries);
    void setGridData(std::vector<GridRow> rows) { grid_->setRows(std::move(rows)); }

    const CustomGrid& grid() const { return *grid_; }
    bool hasSelection() const { return grid_->selectedItem() != nullptr; }

private:
    std::span<const Chapter> allChapters_;
    CustomGrid* grid_;
};

} // namespace tavin
