/*
 * Operates the teacher's view of the results as a user would and checks what it shows. The way
 * leads from the tiles of the games to the grid of one game's results and on to the details of one
 * result, and the back button leads the same way out. The tests store results with play() first,
 * as the totals, the grid and the details come from the database. openResults() reads the pupil
 * and the list of games anew, so a test calls it again after changing either.
 */
#include "runtime/window/stage_window.h"
#include "teacher/results/schuelerauswertung.h"
#include "teacher/results/tile_pictures.h"
#include "teacher/tools_test.h"

#include <QFile>
#include <QScrollBar>

#include <set>

namespace tavin::test {
namespace {

using State = Schuelerauswertung::State;
using testing::ElementsAre;
using testing::IsEmpty;

class ResultsViewTest : public ToolsTest {
protected:
    Schuelerauswertung& view() const { return *tools->schuelerauswertung(); }

    // Gives the exercises solved without a mistake, after one mistake, and not after two, in this
    // order.
    std::array<int, 3> countsOf(int tile) const
    {
        const TotalRow& totals = view().games().at(tile).results;
        return {totals.richtig1, totals.richtig2, totals.falsch};
    }

    int scrollPosition(const QString& name) const
    {
        return teacher.widget<QAbstractScrollArea>(name).verticalScrollBar()->value();
    }
};

TEST_F(ResultsViewTest, EveryTileHasAPictureAndAGameInTheDatabase)
{
    GameLists lists;
    std::set<QString> pictures;
    // The lists share games: together they have 53 real entries but only 24 different pictures.
    for (const auto* games : {&lists.allGames, &lists.allGames_nofoerder, &lists.allGames_2015_nofoerder}) {
        EXPECT_EQ(std::ranges::count(*games, false, &Game::isPlaceholder),
                  games == &lists.allGames ? 19 : 17);
        for (const Game& game : *games) {
            if (game.isPlaceholder)
                continue;
            pictures.insert(game.icon);
            EXPECT_THAT(getItemAt(game.icon), testing::Not(IsEmpty()));
            // A picture can consist of several layers, and a missing one would leave a gap without
            // an error, so each is looked up.
            for (const QString& layer : getItemAt(game.icon))
                EXPECT_TRUE(QFile::exists(u":/art/%1.svg"_s.arg(layer))) << layer.toStdString();
            auto stored =
                storage->dbconnection().executeQuery("SELECT 1 FROM game WHERE name = ?1", game.name);
            EXPECT_TRUE(stored.next()) << game.name.toStdString();
        }
    }
    EXPECT_EQ(pictures.size(), 24U);
}

TEST_F(ResultsViewTest, LeadsFromATileToTheMistakesAndBack)
{
    // The mistakes contain markup, an entity, double spaces and line breaks, as the details must
    // show all of these just as they were stored.
    play(puzzle(12), {{}, {u"<b>Maus"_s}, {u"a@@b  &amp;"_s, u"c\nd\ne"_s}});
    play(puzzle(13), {{}, {}}, u"2016-03-09 14:30:00"_s, 59);
    storage->setdynamicdataresult({{u"prozentfortschritt_UE_lesetexte_2015_1"_s, u"100"_s},
                                   {u"prozentfortschritt_UE_lesetexte_2015_2"_s, u"0"_s}});
    openResults();
    // One text each falls under the first two numbers. The 37 others have no progress stored.
    EXPECT_THAT(countsOf(0), ElementsAre(1, 1, 37));
    // The first run gives 1, 1, 1, and the second adds two exercises without a mistake.
    EXPECT_THAT(countsOf(puzzleTile), ElementsAre(3, 1, 1));
    savePicture(u"teacher_tiles"_s);

    teacher.clickTile(puzzleTile);
    // The first entry of a column is its header. The newest result comes first, though it was
    // stored last.
    EXPECT_THAT(teacher.gridColumn(0),
                ElementsAre(u"Ergebnis vom:"_s, u"09.03.2016 14:30"_s, u"07.03.2016 09:05"_s));
    EXPECT_THAT(teacher.gridColumn(1), ElementsAre(u"Kapitel"_s, u"Doppelseite 13"_s, u"Doppelseite 12"_s));
    EXPECT_THAT(teacher.gridColumn(2), ElementsAre(u"Dauer"_s, u"0:00:59"_s, u"0:02:05"_s));
    EXPECT_THAT(teacher.gridColumn(3), ElementsAre(u"Ergebnis"_s, u"2 · 0 · 0"_s, u"1 · 1 · 1"_s));

    teacher.clickResult(1);
    // Exercise 1 is missing because it had no mistake.
    EXPECT_EQ(teacher.detailLines().join(u'|'),
              u"Datum:|07.03.2016 09:05|Dauer:|0:02:05||Aufgabe:|Satz 2|Lösung:|Wort 2|1. Fehler:|<b>Maus||"
              "Aufgabe:|Satz 3|Lösung:|Wort 3|1. Fehler:|a@@b  &amp;|2. Fehler:|c|d|e"_s);
    EXPECT_EQ(scrollPosition(u"textbox"_s), 0);
    savePicture(u"teacher_details"_s);

    teacher.click(u"back"_s);
    // Opened twice, so that lines left over from the first time would show.
    for (int time = 0; time < 2; ++time) {
        teacher.clickResult(0);
        EXPECT_THAT(teacher.detailLines(), ElementsAre(u"Prima, Du hast alles richtig gemacht."_s));
        teacher.click(u"back"_s);
    }
    teacher.click(u"back"_s);
    // The step from the grid to the tiles closes nothing. Only the next one, from the tiles, does.
    EXPECT_THAT(closings.take(), IsEmpty());
    teacher.click(u"back"_s);
    EXPECT_THAT(closings.take(), ElementsAre("closeSA"));
    EXPECT_THAT(playedNames(), testing::Contains(u"Tavin2Drucktaster_snd"_s));
}

TEST_F(ResultsViewTest, TurnsPagesByTheButtonsOnly)
{
    resizeWindow({1366, 768});
    openResults();
    EXPECT_FALSE(teacher.widget(u"prevPage"_s).isEnabled());
    teacher.click(u"nextPage"_s);
    // The wheel must leave the tiles where the button has put them, one page of 540 further.
    turnWheel({200, 200}, -3);
    EXPECT_EQ(scrollPosition(u"gameList"_s), 540);
    savePicture(u"teacher_tiles2"_s);
    teacher.click(u"nextPage"_s);
    // This click comes on the last page already and must not scroll beyond it.
    teacher.click(u"nextPage"_s);
    EXPECT_EQ(scrollPosition(u"gameList"_s), 1080);
    EXPECT_EQ(teacher.label(u"pageNumber"_s), u"3 von 3"_s);

    teacher.clickTile(17);
    // The middle between two neighbouring tiles lies in the gap.
    click((teacher.centreOfItem(u"gameList"_s, 16) + teacher.centreOfItem(u"gameList"_s, 17)) / 2);
    EXPECT_EQ(view().state(), State::GameSelection) << "a placeholder and the gap open nothing";
    savePicture(u"teacher_tiles3"_s);
    teacher.clickTile(16);
    EXPECT_EQ(teacher.widget<Heading>(u"title"_s).text(), u"Ergebnisse von „Mia“ im Spiel „Ankerbilder“"_s);
    savePicture(u"teacher_grid_empty"_s);

    // Opening the results again also goes back to the first page.
    openResults();
    EXPECT_EQ(scrollPosition(u"gameList"_s), 0);
}

TEST_F(ResultsViewTest, ShowsNothingOfThePreviousPupilWhereverItWasLeft)
{
    play(puzzle(12), {{u"Maus"_s}});
    openResults();
    teacher.clickTile(puzzleTile);
    teacher.clickResult(0);

    // The pupil changes while the details of the previous one are still open.
    ASSERT_TRUE(storage->setUserActive(storage->getUsers().at(1).userId));
    tools->username = u"Emil"_s;
    openResults();
    EXPECT_EQ(view().state(), State::GameSelection);
    EXPECT_THAT(countsOf(puzzleTile), ElementsAre(0, 0, 0));
    EXPECT_EQ(teacher.widget<Heading>(u"username"_s).text(), u"Emil"_s);

    tools->allGamesName = u"allGames_nofoerder"_s;
    openResults();
    EXPECT_THAT(countsOf(0), ElementsAre(0, 0, 41));
}

TEST_F(ResultsViewTest, TheTooltipFollowsThePointerAndLeavesWithIt)
{
    openResults();
    moveTo({300, 200});
    // The hand shows at once, but the tooltip only after the pointer has been there for a while.
    EXPECT_FALSE(teacher.sees(u"toolTip"_s));
    EXPECT_EQ(window().cursor().shape(), Qt::PointingHandCursor);
    wait(500ms);
    moveTo({310, 210});
    // The tooltip keeps a distance of 11 and 22 from the pointer at (310, 210).
    EXPECT_EQ(teacher.widget(u"toolTip"_s).pos(), QPoint(321, 232));
    savePicture(u"teacher_tooltip"_s);
    moveTo({700, 200});
    EXPECT_EQ(window().cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(teacher.sees(u"toolTip"_s));
}

TEST_F(ResultsViewTest, SortsByAHeaderAndScrollsByFinger)
{
    for (int page = 3; page <= 16; ++page) {
        std::vector<QStringList> mistakes(page % 5, QStringList{u"a"_s});
        mistakes.resize(mistakes.size() + page % 3, {u"a"_s, u"b"_s});
        mistakes.resize(10);
        // Both %1 get the same number, from 13 to 26, which is valid as a day and as a minute.
        play(puzzle(page), mistakes, u"2016-03-%1 08:%1:00"_s.arg(page + 10), 20 * page);
    }
    openResults();
    teacher.clickTile(puzzleTile);
    savePicture(u"teacher_grid"_s);

    teacher.clickHeader(1);
    // Below the header come the pages from 3 on, so page 9 is at index 7. Sorted as text, page 10
    // would come before it.
    EXPECT_THAT(teacher.gridColumn(1).mid(7, 2), ElementsAre(u"Doppelseite 9"_s, u"Doppelseite 10"_s));
    teacher.clickHeader(3);
    // The second click on the same header reverses the order and brings the best result to the
    // top, page 15 with no mistakes.
    teacher.clickHeader(3);
    EXPECT_EQ(teacher.gridColumn(3).at(1), u"10 · 0 · 0"_s);

    swipe({200, 400}, {200, 250});
    EXPECT_EQ(scrollPosition(u"grid"_s), 150);
    // The rows have moved by 150, and the tap must hit the one that is there now.
    tap(teacher.centreOfItem(u"grid"_s, 8));
    EXPECT_EQ(view().state(), State::GameDetails);
}

TEST_F(ResultsViewTest, AReadingTextHasNoBarsAndNoDetails)
{
    play(u"UE_fibelseiten_2015_3"_s, {});
    openResults();
    teacher.clickTile(0);
    // Other games have a fourth column for the result, which a reading text lacks. A click on its
    // row opens nothing.
    EXPECT_EQ(teacher.widget<QTableView>(u"grid"_s).model()->columnCount(), 3);
    teacher.clickResult(0);
    EXPECT_EQ(view().state(), State::GameResults);
    savePicture(u"teacher_grid_reading"_s);
}

TEST_F(ResultsViewTest, SaysSoWhenTheDatabaseCannotBeRead)
{
    play(puzzle(12), {{}});
    openResults();
    // The database stays open, but each query of the results now fails.
    storage->dbconnection().execute("ALTER TABLE gameresult RENAME TO lost");

    openResults();
    // The totals read before must not stay on view as if they were current.
    EXPECT_THAT(countsOf(puzzleTile), ElementsAre(0, 0, 0));
    teacher.clickTile(0);
    EXPECT_EQ(view().state(), State::GameSelection) << "the message covers the tiles";
    savePicture(u"teacher_alert"_s);
    teacher.click(u"alertOk"_s);
    teacher.clickTile(puzzleTile);
    // The grid reports the failure in its own place, and the way back to the tiles stays open.
    EXPECT_EQ(teacher.label(u"loading"_s), u"Die Ergebnisse konnten nicht gelesen werden."_s);
    teacher.click(u"back"_s);
    EXPECT_TRUE(teacher.sees(u"gameList"_s));
}

} // namespace
} // namespace tavin::test
