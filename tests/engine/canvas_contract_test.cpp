/*
 * Pins down what an exercise canvas may rely on from the engine around it: the order of layers and
 * events, dialogs, sounds, timers and loading. The fixture shows a plain canvas, and the tests
 * listen on it, on the user interface or on the manager while they click, wait or switch the
 * program away. Many of the checks concern things that overlap, such as a dialog reopened during
 * its fade or a volume changed in the middle of a recording. Expected event lists are exact, so an
 * additional or swapped event fails as well.
 */
#include "engine/canvas/auswertungsymbol.h"
#include "engine/frames/hauptmenue.h"
#include "engine/sound/sprechtexte.h"
#include "engine_test.h"

namespace tavin {
namespace {

using testing::ElementsAre;

class CanvasContractTest : public test::EngineTest {
protected:
    // Members with initializers are built before the constructor's body runs, so the canvas
    // already exists here although it is declared below.
    CanvasContractTest() { engine.show(leinwand); }

    std::shared_ptr<Leinwand> leinwand = std::make_shared<Leinwand>();
};

TEST_F(CanvasContractTest, TheLayersStackInTheirOrder)
{
    std::vector<std::string> names;
    for (const auto& child : ui.starter().children())
        names.push_back(child->name());
    // Children are drawn in this order, so a later name lies above an earlier one: a dialog covers
    // the main menu, and the tooltip covers everything else.
    EXPECT_THAT(names, ElementsAre("lw", "mn", "win", "hilfe", "hm", "dl", "ladezustand", "tooltip"));
    // The window layer takes no canvas by name and must refuse with an exception.
    EXPECT_THROW(ui.ebenen().fenster->laden("x"), ContractError);
}

TEST_F(CanvasContractTest, AButtonReachesCanvasUiModuleAndManagerInTurn)
{
    events.listen(*leinwand, {"menue.drucktaster", "schliessen", "menue.drucktaster.schliessen"});
    events.listen(ui, {"menue.drucktaster.schliessen"}, "ui ");
    events.listen(manager, {"mn.dt.sl"});
    click("mn/drucktasterSchliessen");
    // The canvas hears three events, from the general one to the full name. After that come the
    // user interface and last the manager, which uses the short form.
    EXPECT_THAT(events.take(), ElementsAre("menue.drucktaster", "schliessen", "menue.drucktaster.schliessen",
                                           "ui menue.drucktaster.schliessen", "mn.dt.sl"));
    EXPECT_THAT(playedNames(), ElementsAre(u"Tavin2Drucktaster_snd"_s));

    // An inactive canvas cuts off the whole chain, so not even the manager hears of the click.
    leinwand->deaktivieren();
    click("mn/drucktasterSchliessen");
    EXPECT_THAT(events.take(), ElementsAre());
}

TEST_F(CanvasContractTest, OnlyTheExplanationIsEchoed)
{
    events.listen(*leinwand, {ereignis::dialogEinblenden, ereignis::erklaerungEinblenden,
                              ereignis::dialogEinblendenBeendet, ereignis::erklaerungEinblendenBeendet,
                              ereignis::dialogAusblenden, ereignis::erklaerungAusblenden, ereignis::dialogOk,
                              ereignis::dialogAusblendenBeendet, ereignis::erklaerungAusblendenBeendet});
    leinwand->dialog()->erklaerung.einblenden();
    answerDialog();
    // For the explanation, an event of the dialog is followed at once by its twin with
    // "erklaerung". The OK button is the exception: it is reported once, between the start and the
    // end of the fade.
    EXPECT_THAT(events.take(),
                ElementsAre("dialog.einblenden", "dialog.erklaerung.einblenden", "dialog.einblendenBeendet",
                            "dialog.erklaerung.einblendenBeendet", "dialog.ausblenden",
                            "dialog.erklaerung.ausblenden", "dialog.drucktaster.ok",
                            "dialog.ausblendenBeendet", "dialog.erklaerung.ausblendenBeendet"));

    Leinwand_dialogDaten daten;
    daten.drucktaster.schliessen.anzeigen = true;
    leinwand->dialog()->einblenden(daten);
    EXPECT_FALSE(isShown("dl/drucktasterHilfe"));
    answerDialog("dl/drucktasterSchliessen");
    // An ordinary dialog sends no twins, although the log is still listening for them.
    EXPECT_THAT(events.take(), ElementsAre("dialog.einblenden", "dialog.einblendenBeendet",
                                           "dialog.ausblenden", "dialog.ausblendenBeendet"));
}

TEST_F(CanvasContractTest, ADialogShownWhileTheLastFadesOutStaysUp)
{
    DialogManager& dialog = ui.dialogManager();
    dialog.einblenden({});
    ASSERT_TRUE(engine.waitForDialog());
    click("dl/drucktasterOk");
    // Listening starts after the click, so the beginning of the fade is not in the log. The new
    // call must end the old fade first, hence "ablEn" before "ebl".
    events.listen(dialog, {"ablEn", "ebl", "eblEn"});
    wait(100ms);
    dialog.einblenden({});
    // Long enough for the old fade to have run out. If its end still took effect, it would hide
    // the new dialog.
    wait(2s);
    EXPECT_THAT(events.take(), ElementsAre("ablEn", "ebl", "eblEn"));
    EXPECT_TRUE(isShown("dl/drucktasterOk"));
}

TEST_F(CanvasContractTest, TurningAwaySilencesTheDialog)
{
    const Silbentext satz = sprechtext("spielNichtInstalliert");
    // The sentence is joined to itself so that a second recording is waiting when the program is
    // switched away. A count of 1 shows that it was never started.
    ui.dialogManager().einblenden({.text = satz.concat(satz)});
    ASSERT_TRUE(engine.waitForDialog());
    deactivate();
    wait(20s);
    EXPECT_EQ(playedSounds.size(), 1U);
}

TEST_F(CanvasContractTest, ACanvasThatIsNotCurrentCanOnlyHideAWindow)
{
    Worttabelle woerter = leinwand->datenbank().wortschatz.korvel();
    EXPECT_EQ(woerter, Leinwand::wortschatz());
    EXPECT_EQ(woerter.size(), 1070U);
    const auto fenster = std::make_shared<Container>();
    leinwand->fenster().einblenden({fenster});
    EXPECT_TRUE(fenster->isShown());

    // A second canvas takes over. From here on, calls through the first one are answered with 0 or
    // an empty table and a message in the trace, not with an exception.
    engine.show(std::make_shared<Leinwand>());
    EXPECT_EQ(leinwand->ton().lautstaerke(1, tongruppe::sprache), 0);
    EXPECT_EQ(traceEntries.last(),
              u"\nACHTUNG: Tavin2-Leinwand-Fehler!!!\n> [object Leinwand]\n"
              "> Der Funktionsaufruf darf nur erfolgen, wenn die Leinwand im UI-Modul aktiv ist.\n"
              "> Funktion: ton.lautstaerke\n"_s);
    EXPECT_TRUE(leinwand->datenbank().wortschatz.korvel().empty());

    events.listen(*leinwand, {ereignis::fensterAusblenden});
    // Switching away hides the window even though its canvas is no longer current. The second
    // round finds nothing left to hide, so the event comes once.
    for (int i = 0; i < 2; ++i) {
        deactivate();
        activate();
    }
    EXPECT_FALSE(fenster->isShown());
    EXPECT_THAT(events.take(), ElementsAre("fenster.ausblenden"));
}

TEST_F(CanvasContractTest, TheVolumeTakesEffectWithTheNextRecording)
{
    const auto satz = sprechtext("spielNichtInstalliert").ton().front();
    const auto liste = leinwand->ton().abspielen({satz, satz, satz}, tongruppe::sprache, 1.5);
    auto& taster = find<Drucktaster>("hm/drucktasterLautstaerke");
    EXPECT_EQ(taster.zustand(), 5);
    // Changed while the first recording is playing: that one keeps its volume of 1, and the second
    // starts with 0.5.
    taster.setZustand(3);
    wait(satz->length());
    // Stopped during the second recording, so the third must not start in the 20 seconds that
    // follow. The index is 2 after two recordings have been started.
    liste->stop();
    wait(20s);

    ASSERT_EQ(playedSounds.size(), 2U);
    EXPECT_EQ(playedSounds[0].transform.volume, 1);
    EXPECT_EQ(playedSounds[1].transform.volume, 0.5);
    EXPECT_EQ(liste->index(), 2);
    EXPECT_EQ(ui.ton().lautstaerke(1, "Sprache"), 0);

    // An empty sound at the head of the list stops it there: the index stays at 0 and the trace
    // holds the error.
    const auto kaputt = leinwand->ton().abspielen({std::make_shared<Sound>(), satz}, tongruppe::sprache);
    EXPECT_EQ(kaputt->index(), 0);
    EXPECT_TRUE(traced(u"ERROR: Wrong Sound Object in Ui37 ap()."_s));
}

TEST_F(CanvasContractTest, TheEvaluationSymbolIsHiddenByItsFirstTimer)
{
    using Typ = LeinwandMitAuswertung_auswertungsymbol::Typ;
    LeinwandMitAuswertung_auswertungsymbol symbol(*leinwand);
    symbol.einblenden(Typ::Richtig, 1);
    wait(500ms);
    // Shown again after half a second, for one second and without a sound. The first timer still
    // runs out at 1 s and hides the symbol, although the second would have lasted until 1.5 s.
    symbol.einblenden(Typ::Korrektur, 1, false);
    EXPECT_EQ(find<Clip>("auswertungssymbol").currentFrame(), 2);
    wait(500ms);
    EXPECT_FALSE(isShown("auswertungssymbol"));
    EXPECT_THAT(playedNames(), ElementsAre(u"Tavin2ModulUiAuswertungSymbolTonRichtig_snd"_s));
}

TEST_F(CanvasContractTest, APollGivesUpWhenItsTimeIsUsed)
{
    int tests = 0;
    int calls = 0;
    // The condition would come true only at its hundredth test. The time of 0.3 s allows two,
    // after which the callback runs all the same, and just once.
    UiModul::verzoegerung(
        0.3, this, [&] { ++calls; }, [&] { return ++tests > 99; });
    wait(5s);
    EXPECT_EQ(tests, 2);
    EXPECT_EQ(calls, 1);
}

TEST_F(CanvasContractTest, AManagerLoadsByNameAndOverlappingFadesEndTogether)
{
    EbenenManager laden(*ui.ebenen().leinwand);
    laden.name = "probe_leinwand";
    // Loading is not finished when this returns, so the test waits for the instance before it asks
    // which canvas the layer holds.
    laden.aktualisieren();
    ASSERT_TRUE(waitUntil([&] { return laden.instanz != nullptr; }));
    EXPECT_EQ(ui.ebenen().leinwand->aktuell(), laden.instanz);

    events.listen(*ui.ebenen().hilfe, {"eblEn", "sblReinBeendet"});
    // Two fades of the same layer overlap, one of 2 s and one of 0.5 s. Both ends are reported
    // with the shorter one, and nothing more may come when the longer one would have ended.
    ui.ebenen().hilfe->einblenden(2);
    ui.ebenen().hilfe->blendeRein(0.5);
    wait(500ms);
    EXPECT_THAT(events.take(), ElementsAre("eblEn", "sblReinBeendet"));
    wait(2s);
    EXPECT_THAT(events.take(), ElementsAre());
}

} // namespace
} // namespace tavin
