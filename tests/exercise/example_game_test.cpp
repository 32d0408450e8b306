// The example, built against the installed SDK, played in the whole program.

#include "exercise/leinwand/zyra_leinwand_mit_auswertung.h"
#include "exercise/wortschatz/zyra_wort.h"
#include "keyboard/virtual_keyboard.h"
#include "runtime/text/text_field.h"
#include "support/database.h"
#include "support/program_test.h"

#include <QDir>

namespace tavin {
namespace {

using namespace testing;
using test::askDatabase;

// The constructor puts the game into the installation, so it is in place before launchExample
// starts the program. After that, tests act as a player would and read the outcome from dialogs,
// sounds and database rows.
class ExampleGameTest : public test::ProgramTest {
protected:
    ExampleGameTest()
    {
        const QDir example(QStringLiteral(TAVIN_EXAMPLE_DIR));
        installCanvas(u"UE_woerterschreiben"_s, example.filePath(u"modul/leinwand/UE_woerterschreiben.so"_s));
        QFile::link(example.filePath(u"assets/UE_woerterschreiben"_s),
                    installed(u"assets/UE_woerterschreiben"_s));
    }

    // Leaves the chosen game launched from the page menu. The page can open with a canvas of its
    // own on top, which is closed only if the menu is not in view. Dialogs are closed before and
    // after that step, since one left open could cover the menu.
    void launchExample(const test::Installation& installation)
    {
        startAtStartPage(installation);
        openPage(doppelseite);
        closeDialogs();
        if (!onPageMenu())
            closeCanvas();
        closeDialogs();
        launch("icUeWoerterschreiben");
    }

    /// The word that the game asks for, and has just spoken, with a "|" between its syllables.
    QString heardWord()
    {
        const ZyraWort wort(nullptr,
                            canvas<ZyraLeinwandMitAuswertung>().aktuelleAufgaben.at(0)->getExerciseText());
        // Also catches a word that is not in the table, because its substitute reports double page
        // 1000000.
        EXPECT_LE(wort.doppelseite(), doppelseite);
        // The sound needs a moment to start before it can be the last one recorded.
        wait(10ms);
        EXPECT_TRUE(playedSounds.back().url.endsWith(wort.getSoundPath()));
        EXPECT_GT(playedSounds.back().transform.volume, 0);
        return wort.klatschsilben().join(u'|');
    }

    /// Takes the other pen at each "|".
    void write(const QString& text, const std::function<void(const QString&)>& typeSyllable)
    {
        // std::exchange returns the old value, so the first syllable is written in blue and the
        // next in red: "Rü|cken" gives "Rü" in blue and "cken" in red.
        bool red = false;
        for (const QString& silbe : text.split(u'|')) {
            use(std::exchange(red, !red) ? "aufgabe/rot" : "aufgabe/blau");
            typeSyllable(silbe);
        }
    }

    void answer(const QString& text)
    {
        write(text, [this](const QString& silbe) { type(silbe); });
        pressKey(Qt::Key_Return);
    }

    void tapKey(const QString& name)
    {
        tap("key_" + name.toStdString());
        wait(1ms);
    }

    // Uses EXPECT and not ASSERT, because ASSERT can only return from a function without a result.
    QString nextDialog()
    {
        EXPECT_TRUE(waitUntil([this] { return hasDialog(); }));
        return dialogText();
    }

    static constexpr int doppelseite = 8;
};

TEST_F(ExampleGameTest, IsPlayedThroughEveryOutcomeAgainAndClosed)
{
    launchExample({.programtype = 1});
    EXPECT_THAT(playedNames(), Contains(u"erklaerung"_s));
    savePicture(u"example_explanation"_s);
    closeDialog();

    // First word: pressing the button on an empty line only brings a reminder. It does not use up
    // an attempt, as the word still counts as solved at the first one.
    const QString sofort = heardWord();
    use("mn/drucktasterOk");
    EXPECT_EQ(nextDialog(), u"Es sind noch nicht alle Aufgaben bearbeitet."_s);
    closeDialog();
    answer(sofort);
    savePicture(u"example_right"_s);
    wait(1s);

    // Second word: capitals make it wrong once. Sending the same wrong text again is refused
    // without being counted, so the right answer that follows is still the second attempt.
    const QString zweiterVersuch = heardWord();
    answer(zweiterVersuch.toUpper());
    EXPECT_EQ(nextDialog(), u"Es sind noch nicht alle Aufgaben richtig."_s);
    closeDialog();
    answer(zweiterVersuch.toUpper());
    EXPECT_EQ(nextDialog(), u"Gleich wie eben, bitte ändern."_s);
    closeDialog();
    // Otherwise the right answer would be appended to whatever is left of the refused one.
    while (find<TextField>("zeile").length() > 0)
        pressKey(Qt::Key_Backspace);
    answer(zweiterVersuch);
    wait(1s);

    // Third word: two different wrong answers use up both attempts, and the program then writes
    // the solution into the line itself. The quote and dashes in the second answer must come back
    // unchanged from the attempt table below.
    const QString korrigiert = heardWord();
    answer(u"Qu|ax"_s);
    nextDialog();
    closeDialog();
    answer(u"'); --"_s);
    wait(1500ms);
    EXPECT_EQ(find<TextField>("zeile").text(), QString(korrigiert).remove(u'|'));
    savePicture(u"example_corrected"_s);

    // The first word of the text is cut off before the comparison. One word was right at once, one
    // at the second attempt and the third was corrected, which makes the 3 in the sentence.
    EXPECT_EQ(nextDialog().section(u' ', 1),
              u"Du hast von 3 Aufgaben eine im 1. Versuch und eine im 2. Versuch richtig gelöst.\n"
              u"Um das Spiel noch mal zu starten, klicke auf den Daumen.\n"
              u"Wenn du zurück zur Spiele-Auswahl willst, klicke auf das rote Männchen."_s);
    savePicture(u"example_result"_s);
    // Only recordings started from here on are counted, and 30 seconds let the spoken result run
    // to its end.
    playedSounds.clear();
    wait(30s);
    EXPECT_THAT(playedNames(), AllOf(SizeIs(11), Each(Truly([](const QString& name) {
                                         return name.contains(u"_sound2"_s) || name.contains(u"_soundBen"_s);
                                     }))));
    EXPECT_THAT(askDatabase("SELECT set_nr || ' ' || solution_text FROM gameexercise ORDER BY id"),
                ElementsAre(u"1 "_s + sofort, u"2 "_s + zweiterVersuch, u"3 "_s + korrigiert));
    // Only wrong answers are stored as attempts: the first word has no row, the second has one
    // despite the repeated input, and the third has two.
    EXPECT_THAT(askDatabase("SELECT set_nr || ' ' || result_text FROM attempt "
                            "JOIN gameexercise ON gameexercise.id = gameexercise_id ORDER BY attempt.id"),
                ElementsAre(u"2 "_s + zweiterVersuch.toUpper(), u"3 Qu|ax"_s, u"3 '); --"_s));

    closeDialog("drucktasterOk");
    EXPECT_FALSE(hasDialog());
    for (int wort = 0; wort < 3; ++wort) {
        const QString neu = heardWord();
        EXPECT_THAT(neu, Not(AnyOf(sofort, zweiterVersuch, korrigiert)));
        // Three waits of 10 seconds give the duration of 30 checked at the end. The pauses of one
        // second after each answer do not count towards it.
        wait(10s);
        answer(neu);
        wait(1s);
    }
    EXPECT_TRUE(nextDialog().contains(u"Du hast von 3 Aufgaben 3 im 1. Versuch richtig gelöst."_s));
    closeDialog("drucktasterSchliessen");
    EXPECT_TRUE(onPageMenu());

    // The primer text, which opened first, has stored a result of its own.
    EXPECT_THAT(askDatabase("SELECT flashname || ' ' || exercise_count || ' ' || maxattempt FROM gameresult "
                            "JOIN gameconfiguration ON gameconfiguration.id = gameconfiguration_id "
                            "WHERE flashname NOT LIKE 'UE_fibelseiten%'"),
                AllOf(SizeIs(2), Each(u"UE_woerterschreiben_2015_8 3 2"_s)));
    // The last row belongs to the second round, which was played at a known pace.
    EXPECT_EQ(askDatabase("SELECT duration_sec FROM gameresult ORDER BY id").last(), u"30"_s);
}

TEST_F(ExampleGameTest, IsWrittenOnATabletWithTheOnScreenKeyboard)
{
    launchExample({.tablet = true, .programtype = 2});
    const QString wort = heardWord();
    use("zeile");
    // Gives the on-screen keyboard time to come up before its keys are tapped.
    wait(800ms);
    write(wort, [this](const QString& silbe) {
        // Shift holds for one letter only, so it is tapped before each capital and not released
        // afterwards.
        for (const QChar letter : silbe) {
            if (letter.isUpper())
                tapKey(u"shift"_s);
            tapKey(letter);
        }
    });
    savePicture(u"example_tablet"_s);

    tapKey(u"enter"_s);
    wait(1s);
    EXPECT_EQ(canvas<ZyraLeinwandMitAuswertung>().richtigVersuch1, 1);
    EXPECT_FALSE(VirtualKeyBoard::getInstance().isActive());
    // Once the keyboard is gone, the canvas has to be back at the origin of the stage.
    EXPECT_EQ(canvas().localToStage({0, 0}), QPointF(0, 0));

    closeCanvas();
    EXPECT_TRUE(onPageMenu());
    // The round is left after its first word, and no result is stored for it.
    EXPECT_THAT(askDatabase("SELECT id FROM gameresult"), IsEmpty());
}

} // namespace
} // namespace tavin
