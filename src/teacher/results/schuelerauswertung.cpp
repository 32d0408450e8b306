/*
 * Leads from the game tiles to one game's grid and on to one run's details, with a step back from
 * each. Going forward, request() sets the state, shows a loading notice and starts the query; the
 * answer arrives in one of the update methods, which fills its widget and calls enter() to uncover
 * it. What is visible follows from state_ and loading_ alone, which arrange() applies to the
 * widgets and the side panel. Going back needs no query, because the grid keeps its rows.
 */
#include "teacher/results/schuelerauswertung.h"

#include "runtime/core/errors.h"
#include "runtime/core/trace.h"
#include "session/storage_error.h"
#include "session/teacher_tools.h"
#include "teacher/look/alert_box.h"
#include "teacher/look/image_button.h"
#include "teacher/printing/grid_print_layout.h"
#include "teacher/printing/text_print_layout.h"
#include "teacher/results/game_details.h"
#include "teacher/results/game_list.h"
#include "teacher/results/game_results_analysis.h"
#include "teacher/results/result_texts.h"
#include "teacher/results/side_panel.h"

#include <QLabel>

namespace tavin {

namespace {

/// Clear of the closed sidebar.
constexpr QPoint contentCorner{28, 18};
constexpr QPoint backButtonCorner{579, 490};

constexpr QStringView unreadable = u"Die Ergebnisse konnten nicht gelesen werden.";
constexpr QStringView imprint = u"Tavin – Lesen lernen mit Silben";

} // namespace

Schuelerauswertung::Schuelerauswertung(QWidget& parent, TeacherTools& application)
    : View(parent), application_(application), getTotalResults_(application.getTotalResults),
      getGameResults_(application.getGameResults), getGameDetails_(application.getGameDetails),
      gameList_(new GameList(*this, contentCorner)),
      gameResultsAnalysis_(new GameResultsAnalysis(*this, lists_.allChapters)),
      gameDetails_(new GameDetails(*this)),
      loadingNotice_(theme::addLabel(*this, {contentCorner, QSize(520, 450)}, 18)),
      panel_(new SidePanel(*this)),
      backButton_(new ImageButton(*this, u"back"_s, DrucktasterSchliessenSkin, u"Schließen"_s)),
      alert_(new AlertBox(*this))
{
    setObjectName("schuelerauswertung");
    gameResultsAnalysis_->move(contentCorner);
    gameDetails_->move(contentCorner);
    loadingNotice_->setObjectName("loading");
    loadingNotice_->setAlignment(Qt::AlignCenter);
    backButton_->move(backButtonCorner);

    // A click that hits no game may hand on a null pointer, which showGameResults() ignores.
    connect(gameList_, &GameList::clicked, this,
            [this](const QModelIndex& tile) { guarded([&] { showGameResults(gameList_->gameAt(tile)); }); });
    gameResultsAnalysis_->on(event::gridClick, this, &Schuelerauswertung::showGameDetails);
    panel_->previousButton().onClick([this] { turnPage(-1); });
    panel_->nextButton().onClick([this] { turnPage(+1); });
    backButton_->onClick([this] { navigationBack(); });
    arrange();
}

void Schuelerauswertung::refresh()
{
    username_ = application_.username;
    panel_->setUsername(username_);
    chapters_ = &lists_.chapters(application_.allChaptersName);
    alert_->hide();
    // Comes before the query, since updateTotalResults() writes into the list that this call makes
    // current.
    showGames(application_.allGamesName);
    try {
        // Without such a query the tiles keep the counts that the list holds.
        if (getTotalResults_)
            getTotalResults_(*this);
    } catch (const StorageError& error) {
        trace(QString::fromUtf8(error.what()));
        // Sets the counts to zero, or those of the previous pupil would stand beneath the new
        // name.
        updateTotalResults({});
        alert_->showMessage(unreadable.toString());
    }
}

void Schuelerauswertung::showGames(const QString& listName)
{
    // Points into lists_, so totals written through it stay in that list when another one is
    // shown.
    games_ = &lists_.games(listName);
    gameList_->setGames(*games_);
    // The sidebar can take the view away in any state, and the grid it held may be another pupil's.
    enter(State::GameSelection);
}

void Schuelerauswertung::updateTotalResults(const std::vector<TotalRow>& rows)
{
    // Cleared first, because a game without a row in the answer must not keep its old counts.
    for (Game& game : *games_)
        game.results = {};
    for (const TotalRow& row : rows) {
        // A row whose name is not in the current list is passed over.
        if (const auto game = std::ranges::find(*games_, row.name, &Game::name); game != games_->end())
            game->results = row;
    }
    gameList_->viewport()->update();
}

void Schuelerauswertung::turnPage(int pages)
{
    gameList_->showPage(gameList_->currentPage() + pages);
    // Brings the page number and the paging buttons up to date.
    arrange();
}

void Schuelerauswertung::showGameResults(const Game* game)
{
    if (!game || game->isPlaceholder)
        return;
    // A copy, so title, query and printout keep to this game even if games_ is pointed at another
    // list.
    chosen_ = *game;
    gameResultsAnalysis_->setNames(username_, chosen_.toolTip);
    gameDetails_->setNames(username_, chosen_.toolTip);
    request(State::GameResults, [this] { getGameResults_(*this, chosen_.name); });
}

void Schuelerauswertung::updateGameResults(const GameResults& result)
{
    // The answer describes its columns by field; the grid gets name and index of each, and gets
    // them before the rows.
    std::vector<ColumnEntry> columns;
    for (const auto& [field, column] : result.meta)
        columns.push_back({field, column.name, column.colindex});
    gameResultsAnalysis_->setColumnOrder(std::move(columns));

    std::vector<GridRow> rows;
    rows.reserve(result.data.size());
    for (const ResultRow& stored : result.data) {
        rows.push_back({stored, chosen_.useBlueColors});
        // The grid shows the chapter's wording in place of the stored name. The lookup needs the
        // stored one, whose number follows the last underscore.
        rows.back().kapname = chapterText(stored.kapname, *chapters_);
    }
    gameResultsAnalysis_->setGridData(std::move(rows));
    // Keeps the state and ends the loading. If the teacher has gone back to the tiles meanwhile, a
    // late answer therefore leaves them in view. It comes after the grid is filled, as arrange()
    // reads the grid's columns.
    enter(state_);
}

// Works on the grid's selected row. For the reading game a click on a row does nothing, as its
// runs have no details to open.
void Schuelerauswertung::showGameDetails()
{
    const GridRow* row = gameResultsAnalysis_->grid().selectedItem();
    if (!row)
        alert_->showMessage(u"Kein Ergebnis ausgewählt."_s);
    else if (chosen_.toolTip != readingTitle)
        request(State::GameDetails, [this, row] { getGameDetails_(*this, row->id); });
}

void Schuelerauswertung::updateGameDetails(const std::vector<DetailRow>& rows)
{
    gameDetails_->setDetailsText(detailsHtml(rows));
    enter(state_);
}

// Goes back one level, also while a query is loading or after it has failed. From the tiles it
// asks the application to close the view.
void Schuelerauswertung::navigationBack()
{
    switch (state_) {
    case State::GameDetails:
        return enter(State::GameResults);
    case State::GameResults:
        return enter(State::GameSelection);
    case State::GameSelection:
        return application_.dispatch(event::closeSA);
    }
}

void Schuelerauswertung::print(const PrintJob::Dialog& dialog)
{
    // Behind a loading notice lies the last answer, which may be another game's or another pupil's.
    if (state_ == State::GameSelection || loading_)
        return;
    // Gives the grid and the details the same imprint and headline.
    const auto printOn = [this](PrintJob& job, PrintLayout&& page) {
        page.imprint = imprint.toString();
        page.headline = resultsHeadline(username_, chosen_.toolTip);
        job.addPages(page);
    };

    PrintJob job;
    if (job.start(dialog)) {
        const CustomGrid& grid = gameResultsAnalysis_->grid();
        if (state_ == State::GameResults)
            printOn(job, GridPrintLayout(job.pageSize(), grid.columns(), grid.rows()));
        else
            printOn(job, TextPrintLayout(job.pageSize(), gameDetails_->detailsText()));
    }
    job.send();
    // Queries the details again, which puts the loading notice up until the answer is in.
    if (state_ == State::GameDetails)
        showGameDetails();
}

// Shows a state whose content is ready, and takes away any loading notice.
void Schuelerauswertung::enter(State state)
{
    state_ = state;
    loading_ = false;
    arrange();
}

void Schuelerauswertung::request(State state, const std::function<void()>& query)
{
    // State and notice are set before the query, since the answer may arrive while query() is
    // still running and enter(state_) relies on the state. Set afterwards, loading_ would hide
    // content that is already there.
    state_ = state;
    loading_ = true;
    loadingNotice_->setText(state == State::GameResults ? u"Die Ergebnisse werden geladen …"_s
                                                        : u"Die Aufgaben werden geladen …"_s);
    arrange();
    try {
        query();
    } catch (const StorageError& error) {
        trace(QString::fromUtf8(error.what()));
        // loading_ stays true, so the message remains in the place of the content and print() does
        // nothing. The back button leads out.
        loadingNotice_->setText(unreadable.toString());
    }
}

void Schuelerauswertung::arrange()
{
    // The single place that turns state_ and loading_ into visible widgets; whoever changes either
    // must call it.
    const bool onTiles = state_ == State::GameSelection;
    gameList_->setVisible(onTiles);
    gameResultsAnalysis_->setVisible(state_ == State::GameResults && !loading_);
    gameDetails_->setVisible(state_ == State::GameDetails && !loading_);
    loadingNotice_->setVisible(loading_);
    backButton_->setSkin(onTiles ? DrucktasterSchliessenSkin : DrucktasterZurueckSkin);
    backButton_->setText(onTiles ? u"Schließen"_s : u"Zurück"_s);

    // While a game loads, the grid still has the columns of the game before, so the key to the
    // bars waits until loading has ended.
    const bool hasBars =
        std::ranges::any_of(gameResultsAnalysis_->grid().columns(), &GridColumn::hasResultBar);
    if (onTiles)
        panel_->showPaging(gameList_->currentPage(), gameList_->pageCount());
    else if (state_ == State::GameResults)
        panel_->showGame(chosen_, hasBars && !loading_);
    else if (const GridRow* run = gameResultsAnalysis_->grid().selectedItem())
        panel_->showRun(*run);
}

} // namespace tavin
