/*
 * Asks the storage for totals, for the results of a game and for the details of one play, and
 * compares the rows. The fixture is also the view: the storage hands its rows to an update method,
 * which keeps them for the helper that asked. Tests write their data first, with play() for games
 * and save() for progress in reading texts. In play(), each inner list stands for one task and
 * holds the wrong answers given to it.
 */
#include "session/game_names.h"
#include "storage/storage_fixture.h"

namespace tavin {

// GoogleTest finds this function through the namespace of TotalRow, so it must stay outside the
// unnamed namespace to be used in failure messages.
void PrintTo(const TotalRow& row, std::ostream* out)
{
    *out << row.name.toStdString() << ' ' << row.duration << "s " << row.richtig1 << '/' << row.richtig2
         << '/' << row.falsch;
}

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const QString puzzle = u"UE_silbenpuzzle_5"_s;
const QString x = u"x"_s;

class ResultQueries : public test::StorageFixture, ResultsView {
protected:
    ResultQueries() { start(); }

    // The comma runs the query first and then returns the member it filled. This relies on the
    // storage calling the view before it returns; otherwise the rows of an earlier query would
    // come back.
    std::vector<TotalRow> totals() { return storage().getTotalResults(*this), totals_; }
    GameResults results(QStringView game)
    {
        return storage().getGameResults(*this, game.toString()), results_;
    }
    std::vector<DetailRow> details(int id) { return storage().getGameDetails(*this, id), details_; }

private:
    void updateTotalResults(const std::vector<TotalRow>& rows) override { totals_ = rows; }
    void updateGameResults(const GameResults& result) override { results_ = result; }
    void updateGameDetails(const std::vector<DetailRow>& rows) override { details_ = rows; }

    std::vector<TotalRow> totals_;
    GameResults results_;
    std::vector<DetailRow> details_;
};

TEST_F(ResultQueries, TotalsAddUpAGamesConfigurationsAndCountReadingByProgress)
{
    // A task without a mistake counts as richtig1, with one as richtig2, with two as falsch; the
    // one with three appears in no column. The two clean tasks of the 2015 configuration join the
    // same row, giving 3, 1, 1 and 10 + 10 = 20 seconds. The plays of UE_fibelseiten_1 and of the
    // unknown key get no row.
    play(puzzle, {{}, {x}, {x, x}, {x, x, x}});
    play(u"UE_silbenpuzzle_2015_6"_s, {{}, {}});
    play(u"UE_rhythmus_3"_s, {});
    play(u"UE_fibelseiten_1"_s, {{}});
    play(u"no such key"_s, {{}});
    // Reading texts are counted by saved progress: 100 goes to the first count, 0 to the second,
    // and the third is what remains. For "Lesetext" that is 41 - 2 - 1 = 38, and the next test
    // shows the 41 with nothing saved.
    for (const auto& [chapter, value] : {std::pair{u"1"_s, u"100"_s},
                                         {u"2"_s, u"0"_s},
                                         {u"3"_s, u"100"_s},
                                         {u"2015_1"_s, u"0"_s},
                                         {u"foerderfibel_1"_s, u"100"_s}})
        save(u"prozentfortschritt_UE_lesetexte_"_s + chapter, value);

    EXPECT_THAT(totals(), UnorderedElementsAre(TotalRow{u"Silbenpuzzle"_s, 20, 3, 1, 1},
                                               TotalRow{u"Der Rhythmus macht's!"_s, 10, 0, 0, 0},
                                               TotalRow{u"Lesetext"_s, 0, 2, 1, 38},
                                               TotalRow{u"Lesetext_2015"_s, 0, 0, 1, 38},
                                               TotalRow{u"Lesetext_foerder"_s, 0, 1, 0, 40},
                                               TotalRow{u"Lesetext_2015_foerder"_s, 0, 1, 0, -1}));
}

TEST_F(ResultQueries, ShowNothingOfAnotherPupil)
{
    play(puzzle, {{x}});
    save(u"prozentfortschritt_UE_lesetexte_1"_s, u"100"_s);
    storage().setUserActive(2);

    EXPECT_THAT(totals(),
                testing::AllOf(testing::SizeIs(4), testing::Contains(TotalRow{u"Lesetext"_s, 0, 0, 0, 41})));
    EXPECT_THAT(results(game_name::silbenpuzzle).data, IsEmpty());
    // The play with this id exists but belongs to the first pupil, so knowing an id is not enough
    // to see it.
    EXPECT_THAT(details(1), IsEmpty());
}

TEST_F(ResultQueries, ResultsHaveCountsAndChapterAsTheirGameAsks)
{
    play(puzzle, {{}, {}, {x}, {x, x}});
    play(u"UE_rhythmus_3"_s, {{}});
    const QDateTime noon({2016, 1, 1}, {12, 0}, Qt::UTC);

    const GameResults counted = results(game_name::silbenpuzzle);
    EXPECT_THAT(counted.data, ElementsAre(FieldsAre(1, noon, 10, 2, 1, 1, u"Doppelseite_5"_s)));
    EXPECT_THAT(counted.meta.at("ergebnis"), FieldsAre(u"Ergebnis"_s, 4));

    // The task solved here leaves all three counts at zero, because this game's results do not ask
    // for them.
    const GameResults plain = results(u"Der Rhythmus macht's!");
    EXPECT_THAT(plain.data, ElementsAre(FieldsAre(2, noon, 10, 0, 0, 0, u"Doppelseite_3"_s)));
    EXPECT_EQ(plain.meta.size(), 3U);

    sqlite::Connection& database = storage().dbconnection();
    // Without its link to a group the puzzle lists no play at all. Moved to the other game, the
    // same play is listed, with the flashname in place of the chapter.
    database.execute("DELETE FROM gameconfiguration_gamegroup");
    EXPECT_THAT(results(game_name::silbenpuzzle).data, IsEmpty());
    database.execute("UPDATE gameconfiguration SET game_id = (SELECT id FROM game WHERE name = ?1) "
                     "WHERE flashname = ?2",
                     game_name::fragenZumText, puzzle);
    EXPECT_THAT(results(game_name::fragenZumText).data, ElementsAre(FieldsAre(1, noon, 10, 2, 1, 1, puzzle)));
}

TEST_F(ResultQueries, StartTimesComeBackToTheSecond)
{
    QStringList written;
    // Twelve different minutes, because a rounding error in storing a time may show with some
    // values and not with others.
    for (int minute = 0; minute < 12; ++minute) {
        written << u"2014-03-07 09:%1:00"_s.arg(minute, 2, 10, QChar(u'0'));
        play(puzzle, {}, written.back());
    }
    QStringList read;
    for (const ResultRow& row : results(game_name::silbenpuzzle).data)
        read << row.started_at.toString(u"yyyy-MM-dd HH:mm:ss");
    EXPECT_THAT(read, testing::UnorderedElementsAreArray(written));
}

TEST_F(ResultQueries, DetailsListOnlyMistakesWithEveryAnswerWholeAndEscaped)
{
    play(puzzle, {{}, {}});
    // The first answer holds markup and an already escaped sign, whose ampersand must be escaped
    // once more to show the text as it was given. The second holds characters that could be
    // mistaken for separators. The task without a mistake gets no row, so two of three remain.
    play(puzzle, {{u"<b>&lt;"_s, u"a@@7#b"_s}, {}, {x, x}});
    EXPECT_THAT(details(1), IsEmpty());

    const auto rows = details(2);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_THAT(rows[0],
                FieldsAre(QDateTime({2016, 1, 1}, {12, 0}, Qt::UTC), 10, u"a&lt;b&gt;c&lt;d&gt;e"_s,
                          u"Sil &amp; Ben"_s,
                          ElementsAre(FieldsAre(1, u"&lt;b&gt;&amp;lt;"_s), FieldsAre(2, u"a@@7#b"_s)), 2,
                          u"Doppelseite_5"_s));
    // Both equal answers are listed, but they count as one.
    EXPECT_EQ(rows[1].fehlversuche.size(), 2U);
    EXPECT_EQ(rows[1].anzahlfehlversuche, 1);
}

} // namespace
} // namespace tavin
