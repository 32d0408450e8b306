#pragma once

#include "runtime/core/object.h"
#include "teacher/look/theme.h"
#include "teacher/printing/print_job.h"
#include "teacher/results/game_lists.h"

namespace tavin {

class AlertBox;
class GameDetails;
class GameList;
class GameResultsAnalysis;
class ImageButton;
class SidePanel;
class TeacherTools;

/// The active pupil's results: from the game tiles to the grid of one game to the details of one run.
class Schuelerauswertung : public View, public ResultsView, public Object {
public:
    enum class State { GameSelection, GameResults, GameDetails };

    /// Copies the three queries, and shows no tiles until refresh().
    Schuelerauswertung(QWidget& parent, TeacherTools& application);

    /// Shows the first page of the edition's tiles with the totals of the pupil who is active now.
    void refresh();
    /// Shows the tiles of one of the GameLists with the counts that they hold.
    void showGames(const QString& listName);

    void updateTotalResults(const std::vector<TotalRow>& rows) override;
    void updateGameResults(const GameResults& result) override;
    void updateGameDetails(const std::vector<DetailRow>& rows) override;

    /// Prints the grid or the details, whichever is shown.
    void print(const PrintJob::Dialog& dialog = PrintJob::systemDialog);

    State state() const { return state_; }
    const std::vector<Game>& games() const { return *games_; }

private:
    void showGameResults(const Game* game);
    void showGameDetails();
    void navigationBack();
    void turnPage(int pages);

    void enter(State state);
    /// Enters a state with its loading notice in the place of its content, until the query is answered.
    void request(State state, const std::function<void()>& query);
    void arrange();

    TeacherTools& application_;
    std::function<void(ResultsView&)> getTotalResults_;
    std::function<void(ResultsView&, const QString&)> getGameResults_;
    std::function<void(ResultsView&, int)> getGameDetails_;

    GameLists lists_;
    std::vector<Game>* games_ = &lists_.allGames;
    const std::vector<Chapter>* chapters_ = &lists_.allChapters;
    QString username_;
    Game chosen_;
    State state_ = State::GameSelection;
    bool loading_ = false;

    GameList* gameList_;
    GameResultsAnalysis* gameResultsAnalysis_;
    GameDetails* gameDetails_;
    QLabel* loadingNotice_;
    SidePanel* panel_;
    ImageButton* backButton_;
    AlertBox* alert_;
};

} // namespace tavin
