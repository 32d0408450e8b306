/*
 * Runs the exercise base class on a test stage and checks its evaluation, input gate, clock,
 * dialogs and stored results. Quiz builds its questions in init from the launch parameters and
 * then reports that it is ready. Tests answer by click and key, start the evaluation with Return
 * and move time on with wait, so that delays can be checked to the millisecond. What happened is
 * read from the tallies of the quiz, the recorded sounds and the storage, which the fixture
 * registers with the session before a launch.
 */
#include "exercise/leinwand/zyra_leinwand_mit_auswertung.h"

#include "runtime/text/text_field.h"
#include "session/tavin_session.h"
#include "storage/storage_sqlite.h"
#include "support/engine_stage.h"
#include "support/stage_test.h"

#include <set>

namespace tavin {
namespace {

using namespace testing;

/// A line to type "ja" into. It leaves all that it may to the base.
class Frage : public ZyraAufgabe {
public:
    using ZyraAufgabe::ZyraAufgabe;

    // Text of any kind counts as an answer. An empty field makes the check stop with the reminder
    // that tasks are still open.
    bool istFormalRichtig() const override { return feld->length() > 0; }
    bool istRichtig() const override { return feld->text() == u"ja"; }
    // A right answer stays while a wrong one is emptied, so tests type the whole answer again for
    // the second attempt.
    void resetFalsche() override { feld->setText(istRichtig() ? u"ja"_s : QString()); }
    void korrigiereFalsche() override { feld->setText(u"ja"_s); }

    std::shared_ptr<TextField> feld = add<TextField>("feld", QSizeF(200, 40));
};

/// One page of as many questions as the parameter "fragen" says.
class Quiz : public ZyraLeinwandMitAuswertung {
public:
    // The drawn rectangle gives the page a surface beside the questions, where some tests click.
    // The speaker's name selects the number recordings, such as Sil20.
    Quiz()
    {
        graphics().drawRect(stageArea, Qt::white);
        abschlussDialogDaten.sprecher.name = "Sil";
    }

    // Runs again on the same object when the exercise is replayed or shown anew. Children and
    // tasks of the previous round must go first, or they would be evaluated along with the new
    // ones. The base is told last, when the task list is complete.
    void init(const LaunchParameters& parameter) override
    {
        ++inits;
        initParameter = parameter;
        removeAllChildren();
        aktuelleAufgaben.clear();
        for (int nummer = 0; nummer < parameter.number("fragen"); ++nummer) {
            const auto frage = add<Frage>("frage" + std::to_string(nummer), *this);
            frage->setPosition(300, 20 + 50 * nummer);
            frage->feld->setInput(true);
            aktuelleAufgaben.push_back(frage);
        }
        zyraInitBeendet();
    }
    void leinwandStart() override { ++starts; }
    // There is no further page, so evaluating this one to its end finishes the exercise.
    bool seiteweiter() override { return false; }

    int inits = 0;
    int starts = 0;
};

class ExerciseCanvasTest : public test::StageTest {
protected:
    ExerciseCanvasTest() { TavinSession::storageInstance(storage); }

    void launch(int fragen) { engine.show(quiz, {{"fragen", fragen}, {"gameconfigurationId", 1}}); }

    // The click puts the focus into the field, and the text is added to what the field already
    // holds.
    void answer(int nummer, const QString& text)
    {
        click("frage" + std::to_string(nummer));
        type(text);
    }

    // Sounds are cleared first, so that later expectations see only those of this evaluation.
    void check()
    {
        playedSounds.clear();
        pressKey(Qt::Key_Return);
    }

    // Waits for the dialog to disappear as well, because it stays up for a while after the click.
    void closeDialog(std::string_view taster = "dl/drucktasterOk")
    {
        ASSERT_TRUE(engine.waitForDialog());
        click(taster);
        ASSERT_TRUE(waitUntil([this] { return !dialogIsUp(); }));
    }

    bool dialogIsUp() const { return engine.ui().dialogManager().istOffen(); }
    QString dialogText() const { return engine.ui().dialogManager().instanz->textfeld().anzeige().text(); }
    // In the order right at the first attempt, right at the second, not right.
    std::vector<int> tallies() const
    {
        return {quiz->richtigVersuch1, quiz->richtigVersuch2, quiz->nichtRichtig};
    }
    int storedResults() const
    {
        auto query = storage->dbconnection().executeQuery("SELECT count(*) FROM gameresult");
        query.next();
        return query.integer(0);
    }

    test::EngineOnStage engine{*this};
    std::shared_ptr<StorageSQLite> storage = std::make_shared<StorageSQLite>();
    std::shared_ptr<Quiz> quiz = std::make_shared<Quiz>();
};

// Follows one page through both attempts: question 0 is right at once, question 1 at the second
// attempt, and question 2 has to be corrected.
TEST_F(ExerciseCanvasTest, PageOfSeveralTasksKeepsToItsTimeLineAndCountsEachOnce)
{
    launch(3);
    answer(0, u"ja"_s);
    answer(1, u"nein"_s);
    answer(2, u"nie"_s);
    check();
    EXPECT_THAT(playedNames(), ElementsAre(QString::fromUtf8(symbol::tonFalsch)));
    EXPECT_EQ(find("auswertungssymbol").position(), QPointF(500, 160));
    // Return during a running evaluation is ignored, so the attempt number stays at 1.
    pressKey(Qt::Key_Return);
    EXPECT_EQ(quiz->versuchnummer, 1);

    wait(1s);
    EXPECT_EQ(dialogText(), u"Es sind noch nicht alle Aufgaben richtig."_s);
    closeDialog();
    answer(1, u"ja"_s);
    answer(2, u"nie"_s);
    check();
    EXPECT_THAT(tallies(), ElementsAre(1, 1, 0));

    const TextField& letztes = find<TextField>("frage2/feld");
    // The correction is due 1500 ms after the check. One millisecond earlier its tone has played
    // and the question is counted, but the field still shows the wrong answer.
    wait(1499ms);
    EXPECT_THAT(playedNames(),
                ElementsAre(QString::fromUtf8(symbol::tonFalsch), QString::fromUtf8(symbol::tonKorrektur)));
    EXPECT_THAT(tallies(), ElementsAre(1, 1, 1));
    EXPECT_EQ(letztes.text(), u"nie"_s);
    wait(1ms);
    EXPECT_EQ(letztes.text(), u"ja"_s);
    // The result is stored 3500 ms after the correction, thus 5000 ms after the check, and the
    // final dialog follows within another second.
    wait(3499ms);
    EXPECT_EQ(storedResults(), 0);
    wait(1ms);
    EXPECT_EQ(storedResults(), 1);
    EXPECT_FALSE(dialogIsUp());
    wait(1s);
    EXPECT_TRUE(dialogIsUp());

    // Takes one argument for each failed attempt: aufgabe() expects none, and aufgabe(u"x"_s,
    // u"xx"_s) expects two. The texts are the defaults of the base, as Frage supplies none.
    const auto aufgabe = [](auto... fehlversuche) {
        return FieldsAre(u"AUFGABENSTELLUNG"_s, u"LÖSUNG"_s, 0, 1, ElementsAre(FieldsAre(fehlversuche)...));
    };
    EXPECT_THAT(quiz->results_Gameresult->gameexercises,
                ElementsAre(aufgabe(), aufgabe(u"x"_s), aufgabe(u"x"_s, u"xx"_s)));
}

TEST_F(ExerciseCanvasTest, PageWithoutTasksCountsAsRightAndEndsOnce)
{
    // The function returns a reference, so the display time can be set here. The result is then
    // due exactly 2000 ms after the check.
    ZyraLeinwandMitAuswertung::timeDisplayAuswertungssymbole() = 2s;
    launch(0);
    check();
    wait(1999ms);
    EXPECT_EQ(storedResults(), 0);
    wait(1ms);
    // The page has already ended by itself, and asking for the final dialog once more must not
    // store a second result.
    quiz->abschlussDialogAnzeigen();
    EXPECT_EQ(storedResults(), 1);
    EXPECT_THAT(playedSounds, IsEmpty());
    EXPECT_TRUE(traced(u"ERROR: Keine Aufgaben in Leinwand.aktuelleAufgaben!"_s));
}

// The clock runs for 2 seconds before the gate closes and for 3 after it opens again, which gives
// the duration of 5. The 10 seconds behind the closed gate and the 10 after the check are left
// out.
TEST_F(ExerciseCanvasTest, GateNeedsAnOpeningForEachClosingAndPausesTheClock)
{
    launch(1);
    wait(2s);
    quiz->tastatureingabeDeaktivieren();
    quiz->deaktivieren();
    quiz->aktivieren();
    wait(10s);
    // With the gate closed, an evaluation ends at once and leaves only a trace.
    quiz->auswerten();
    EXPECT_TRUE(traced(u"Tastatureingabe geblockt"_s));
    EXPECT_FALSE(dialogIsUp() || quiz->hasFocus());

    for (int opening = 0; opening < 3; ++opening)
        quiz->tastatureingabeAktivieren();
    wait(3s);
    check();
    EXPECT_EQ(quiz->tastatureingabeAktiv(), -1);
    wait(10s);
    EXPECT_EQ(quiz->results_Gameresult->durationSec, 5);
}

TEST_F(ExerciseCanvasTest, AWindowOpensTheGateOnlyOnceThoughTurningAwayEndsItAgain)
{
    launch(1);
    quiz->fenster().einblenden({std::make_shared<Container>()});
    EXPECT_FALSE(quiz->istEingabeOffen());
    quiz->fenster().ausblenden();
    EXPECT_TRUE(quiz->istEingabeOffen());

    check();
    ASSERT_TRUE(engine.waitForDialog());
    // The stage is deactivated while the dialog is still up. Even 10 seconds later the gate has
    // not reopened, and no time has been counted.
    deactivate();
    wait(10s);
    EXPECT_FALSE(quiz->istEingabeOffen());
    EXPECT_EQ(quiz->results_Gameresult->durationSec, 0);
}

// Question 0 is empty, so the check brings the reminder and uses no attempt. After help was opened
// over it and closed, the focus is still in question 1: the "a" typed there completes "j" to "ja",
// although the click before went beside the fields.
TEST_F(ExerciseCanvasTest, HelpCalledOverAnotherDialogLeavesGateOpenAndFocusInPlace)
{
    launch(2);
    answer(1, u"j"_s);
    check();
    ASSERT_TRUE(engine.waitForDialog());
    EXPECT_EQ(dialogText(), u"Es sind noch nicht alle Aufgaben bearbeitet."_s);
    click("schaltflaecheHilfe");
    closeDialog();

    EXPECT_TRUE(quiz->istEingabeOffen());
    click(QPointF(100, 300));
    type(u"a"_s);
    EXPECT_EQ(find<TextField>("frage1/feld").text(), u"ja"_s);
    EXPECT_EQ(quiz->versuchnummer, 0);
}

TEST_F(ExerciseCanvasTest, EnterStillClosesADialogAfterAClickBesideIt)
{
    launch(1);
    check();
    ASSERT_TRUE(engine.waitForDialog());
    // A click outside the dialog must not take away its hold on the Return key.
    click(QPointF(100, 300));
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([this] { return !dialogIsUp(); }));
    EXPECT_TRUE(quiz->istEingabeOffen() && quiz->hasFocus());
}

TEST_F(ExerciseCanvasTest, TaskThatThrowsInTheCheckDoesNotLockTheChildIn)
{
    // Passes the test for completeness, so that the exception comes in the middle of the
    // evaluation.
    struct Kaputt : Frage {
        using Frage::Frage;
        bool istFormalRichtig() const override { return true; }
        void plaziereAuswertungssymbol() override { throw std::runtime_error("kaputt"); }
    };
    launch(0);
    quiz->aktuelleAufgaben = {quiz->add<Kaputt>("kaputt", *quiz)};
    EXPECT_THROW(quiz->auswerten(), std::runtime_error);

    // The exception has reached the caller, yet the close button must still work.
    test::EventLog log;
    log.listen(*quiz, {ZyraLeinwand::Zyraschliessen});
    wait(1s);
    click("mn/drucktasterSchliessen");
    EXPECT_THAT(log.take(), ElementsAre(ZyraLeinwand::Zyraschliessen));
}

TEST_F(ExerciseCanvasTest, ClosingBeforeTheFinalDialogCancelsItAndAllTimers)
{
    launch(0);
    // The empty entry checks that closing copes with gaps in the list. The repeating timer would
    // go on forever if it were not stopped.
    quiz->timerArray = {nullptr, std::make_shared<Timer>()};
    quiz->timerArray.back()->startRepeating(1s, [] {});
    // The dialog is due after 3 seconds and the canvas is closed after 2. An empty answer from the
    // clock then shows that no job is waiting any more.
    quiz->abschlussDialogAnzeigen(3s);
    wait(2s);
    click("mn/drucktasterSchliessen");
    wait(5s);
    EXPECT_FALSE(dialogIsUp());
    EXPECT_FALSE(theClock().timeUntilNextJob());

    launch(0);
    quiz->abschlussDialogAnzeigen();
    EXPECT_TRUE(engine.waitForDialog());
    // One result for each launch: the first was stored although its dialog was cancelled.
    EXPECT_EQ(storedResults(), 2);
}

// Each showing of the canvas may bring one init and one start. A restart left over from the closed
// final dialog would raise both counts above 2.
TEST_F(ExerciseCanvasTest, ClosingUnderTheFinalDialogDoesNotMakeTheNextExplanationRestart)
{
    launch(0);
    quiz->abschlussDialogAnzeigen();
    ASSERT_TRUE(engine.waitForDialog());
    click("mn/drucktasterSchliessen");

    engine.leinwandManager().dialog.erklaerung.beimEinblendenAnzeigen = true;
    engine.leinwandManager().einblenden();
    wait(3s);
    closeDialog();
    EXPECT_EQ(quiz->inits, 2);
    EXPECT_EQ(quiz->starts, 2);
    EXPECT_TRUE(quiz->istEingabeOffen());
}

// Return in the final dialog means playing again. The quiz is set up anew at once, with its
// tallies at zero, but leinwandStart waits until the dialog has gone.
TEST_F(ExerciseCanvasTest, PlayingAgainStartsWhenTheDialogIsGone)
{
    launch(1);
    answer(0, u"ja"_s);
    check();
    ASSERT_TRUE(engine.waitForDialog());
    pressKey(Qt::Key_Return);
    EXPECT_EQ(quiz->initParameter.number("restarted"), 1);
    EXPECT_THAT(tallies(), ElementsAre(0, 0, 0));
    EXPECT_EQ(quiz->starts, 1);

    wait(1s);
    EXPECT_EQ(quiz->starts, 2);
    EXPECT_TRUE(quiz->istEingabeOffen() && quiz->hasFocus());
    EXPECT_THAT(quiz->results_Gameresult->gameexercises, IsEmpty());
}

TEST_F(ExerciseCanvasTest, ResultSentenceIsJoinedFromTheSpeakersRecordings)
{
    // Sets the three tallies and returns the sentence for them. On the way it checks that both
    // spoken versions have the same wording.
    const auto satz = [this](int erster, int zweiter, int falsch) {
        std::tie(quiz->richtigVersuch1, quiz->richtigVersuch2, quiz->nichtRichtig) =
            std::tuple(erster, zweiter, falsch);
        EXPECT_EQ(quiz->dialogtext2028().toString(), quiz->dialogtext1018().toString());
        return quiz->dialogtext1018();
    };
    // Reduces each sound address to the part between "_sound" and "Class", so
    // "ZyraLeinwand_sound1001_primaClass" becomes "1001_prima".
    const auto aufnahmen = [](const Silbentext& text) {
        QStringList names;
        for (const auto& sound : text.ton())
            names << sound->url().section(u"_sound"_s, 1).section(u"Class"_s, 0, 0);
        return names.join(u' ');
    };

    EXPECT_EQ(satz(3, 2, 0).inhalt(),
              u"Du hast von 5 Aufgaben 3 im 1. Versuch und 2 im 2. Versuch richtig gelöst."_s);
    // The numbers are positions in the text where a new syllable starts within a word. "Aufgaben"
    // begins at 14, so "Auf|ga|ben" gives 17 and 19.
    EXPECT_THAT(satz(3, 2, 0).klatschsilbenIndex(), ElementsAre(17, 19, 34, 38, 54, 58, 63, 66, 69, 73));
    // The total is spoken as well: 3 + 2 + 15 asks for recording Sil20.
    EXPECT_EQ(aufnahmen(satz(3, 2, 15)), u"1018_1 Sil20 1018_2 Sil03 1018_3 1018_4 Sil02 1018_5 1018_6"_s);
    EXPECT_EQ(satz(0, 2, 1).inhalt(), u"Du hast von 3 Aufgaben 2 im 2. Versuch richtig gelöst."_s);
    EXPECT_THAT(satz(1, 0, 0).klatschsilbenIndex(),
                ElementsAre(14, 18, 21, 23, 28, 31, 40, 44, 49, 52, 55, 59));
    EXPECT_EQ(aufnahmen(quiz->dialogtext2028()), u"2028_1 Ben01_einer 2028_2b Ben01_eine 2028_3b 2028_6"_s);

    // A number without a recording gives an empty text and a trace instead of an exception.
    EXPECT_EQ(quiz->dialogtextBenZahl(21), Silbentext());
    EXPECT_TRUE(traced(u"ERROR ZAHL NICHT GEFUNDEN"_s));

    // The set drops repeats and sorts. If the five words are equally likely, 100 draws miss one of
    // them about once in a billion runs.
    std::set<QString> lob;
    for (int round = 0; round < 100; ++round)
        lob.insert(quiz->dialogtext1001rand().inhalt());
    EXPECT_THAT(lob, ElementsAre(u"Klasse. "_s, u"Prima. "_s, u"Spitze. "_s, u"Super. "_s, u"Toll. "_s));
}

} // namespace
} // namespace tavin
