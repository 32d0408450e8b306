/*
 * Frames the grid as a panel and passes its clicks on as gridClick events. The columns are built
 * with the chapters given on construction, which their labels look up later.
 */
#include "teacher/results/game_results_analysis.h"

#include "runtime/core/errors.h"

namespace tavin {

GameResultsAnalysis::GameResultsAnalysis(QWidget& parent, std::span<const Chapter> allChapters)
    : ResultsPanel(parent, {520, 450}), allChapters_(allChapters), grid_(new CustomGrid(*this))
{
    fillBoxWith(*grid_);
    connect(grid_, &CustomGrid::clicked, this, [this] { guarded([this] { dispatch(event::gridClick); }); });
}

void GameResultsAnalysis::setColumnOrder(std::vector<ColumnEntry> entries)
{
    grid_->setColumns(buildColumns(std::move(entries), allChapters_));
}

} // namespace tavin
