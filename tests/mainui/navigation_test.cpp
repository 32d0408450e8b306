/*
 * Walks the main UI from the start page through page menus into games and back, checking what is
 * launched, highlighted, spoken and locked. Closing a game normally shows the page menu and
 * closing that shows the start page, so the number of closeCanvas calls decides where a test
 * stands. The parameterised tests go through the menu tables of each edition; for launches they
 * read the outcome from the canvas manager.
 */
#include "engine/controls/tooltip.h"
#include "mainui/main_ui_test.h"
#include "mainui/menus/flashname.h"
#include "mainui/menus/menues.h"
#include "mainui/probe_game.h"
#include "runtime/text/text_field.h"
#include "session/starter_basis.h"

#include <QFile>
#include <QRegion>

namespace tavin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Navigating : public MainUiTest {
protected:
    Navigating()
    {
        installProbe(u"UE_silbenschule"_s);
        installProbe(u"UE_rhythmus"_s);
    }

    static std::string launched() { return ui().leinwandManager().name; }
};

// The read mark is kept per edition: reading the text leaves `5s`, which lets the second visit go
// straight to the menu, but after the switch to the support edition page 5 counts as unread again.
// The page's sound waits for the menu, so it must be missing while the text is open.
TEST_F(Navigating, AnUnreadPageOpensItsPrimerTextFirstInEachEdition)
{
    startAtStartPage({.programtype = 1});
    chooseOptions({"dialogAusSf"});
    playedSounds.clear();
    openPage(5);
    EXPECT_EQ(launched(), "UE_fibelseiten_2015_14_15");
    EXPECT_THAT(playedNames(), Not(Contains(u"5"_s)));

    closeCanvas();
    EXPECT_TRUE(isShown("icUeFibelseiten5"));
    EXPECT_THAT(playedNames(), Contains(u"5"_s));
    closeCanvas();
    openPage(5);
    EXPECT_TRUE(onPageMenu());
    EXPECT_THAT(stored().fibelseitenGelesen, ElementsAre(u"5s"_s));

    closeCanvas();
    chooseOptions({"foerderAnSf"});
    openPage(5);
    EXPECT_EQ(launched(), "UE_fibelseiten_10_11");
}

TEST_F(Navigating, ProgramTypesAboveOneOpenThePrimerTextEveryTime)
{
    startAtStartPage(quiet);
    // The stored mark says that page 5 has been read, so the launch below cannot be put down to an
    // unread page. The second start is what takes the stored text into use.
    store(uR"({"menue": false, "fibelseitenGelesen": {"5s": true}})"_s);
    startAtStartPage(quiet);
    openPage(5);
    EXPECT_EQ(launched(), "UE_fibelseiten_2015_14_15");
}

TEST_F(Navigating, AnExerciseLocksTheSidebarAndLeadsBackToItsMenu)
{
    startAtStartPage(quiet);
    openPage(2);
    launch("icUeSilbenschule");
    // The launch adds this id to the icon's own parameters; it is looked up by the key made of
    // game, version and page, here page 2 of the 2015 edition.
    const int id = TavinSession::konstanten()
                       ->getGameconfigurationByFlashname(u"UE_silbenschule_2015_2"_s)
                       .gameconfigurationId;
    EXPECT_TRUE(canvas<ProbeGame>().launchedWith ==
                (LaunchParameters{{"doppelseite", 2}, {"version", 2015}, {"gameconfigurationId", id}}));
    EXPECT_FALSE(isShown("schaltflaecheLogo"));
    useSidebar("drucktasterOptionen");
    EXPECT_FALSE(isShown("optionsfenster"));

    StarterBasis::instance()->dispatch(StarterBasis::drucktasterTonDeaktivieren);
    EXPECT_FALSE(find("drucktasterTon").isPointerEnabled());
    StarterBasis::instance()->dispatch(StarterBasis::drucktasterTonAktivieren);
    EXPECT_TRUE(find("drucktasterTon").isPointerEnabled());

    canvas<ProbeGame>().ende();
    settle();
    const Icon& first = find<Icon>("icUeSilbenschule");
    EXPECT_TRUE(first.istHervorgehoben());
    wait(1s);
    EXPECT_EQ(find("schaltflaecheLogo").alpha(), 1);

    closeCanvas();
    openPage(3);
    launch("icUeRhythmus");
    closeCanvas();
    EXPECT_TRUE(find<Icon>("icUeRhythmus").istHervorgehoben());
    // `first` still refers to the icon on page 2: the highlight has moved on to the icon launched
    // last, although that one sits on another page.
    EXPECT_FALSE(first.istHervorgehoben());
    useSidebar("drucktasterOptionen");
    EXPECT_TRUE(isShown("optionsfenster"));
}

TEST_F(Navigating, EachExplanationComesOnceAndIsNotUsedUpWhileTheyAreOff)
{
    // Closes what it finds, so that the next call reports a new dialog and not the same one again.
    const auto explained = [&] {
        const bool shown = hasDialog();
        closeDialogs();
        return shown;
    };
    const auto launchIsExplained = [&] {
        launch("icUeRhythmus");
        const bool shown = explained();
        closeCanvas();
        return shown;
    };
    startAtStartPage(quiet);
    openPage(1);
    // With explanations off this launch shows none and must not mark the game as explained, or the
    // next launch would stay without one too.
    EXPECT_FALSE(launchIsExplained());

    chooseOptions({"dialogAnSf"});
    EXPECT_TRUE(launchIsExplained());
    savePicture(u"erklaerung_menue"_s);
    EXPECT_TRUE(explained()) << "the menu's own";
    EXPECT_FALSE(launchIsExplained());

    closeCanvas();
    EXPECT_TRUE(explained()) << "the start page's";
    openPage(2);
    EXPECT_FALSE(explained());
    EXPECT_TRUE(launchIsExplained());
    // Game keys include the page, which is why the same game was explained again on page 2, while
    // the menu's explanation came once for both pages. The list is sorted by key, not by time:
    // `UE_rhythmus_2015_2` was explained last but stands second.
    EXPECT_THAT(
        stored().allDialogErklaerungShown,
        ElementsAre(u"UE_rhythmus_2015_1"_s, u"UE_rhythmus_2015_2"_s, u"doppelSeiteEk"_s, u"startSeiteEk"_s));
}

TEST_F(Navigating, AGameThatIsNotInstalledIsPalerSpeaksItsTitleAndSaysSo)
{
    startAtStartPage(quiet);
    openPage(1);
    EXPECT_LT(find("icUeDrillinge/motiv").alpha(), find("icUeRhythmus/motiv").alpha());

    moveTo(centreOf("icUeDrillinge"));
    playedSounds.clear();
    moveTo(centreOf("icUeKlatschkartenMu"));
    EXPECT_EQ(ui().tooltip().child<TextField>("textfield")->text(), u"Ankerbilder"_s);
    EXPECT_THAT(playedNames(), ElementsAre(u"ue17b_snd"_s));
    savePicture(u"titel"_s);

    launch("icUeKlatschkartenMu");
    EXPECT_FALSE(isShown("textfield"));
    EXPECT_TRUE(dialogText().contains(u"nicht installiert"));
    closeDialog();
    EXPECT_TRUE(onPageMenu());
}

TEST_F(Navigating, APageThatTheOtherEditionLacksLeadsToTheStartPage)
{
    // Page 41 exists in the support edition started here, but not in the edition chosen next, so
    // after the game there is no page menu to return to.
    startAtStartPage({.programtype = 2, .edition = u"foerder"_s});
    openPage(41);
    chooseOptions({"foerderAusSf"});
    launch("icUeRhythmus");
    closeCanvas();
    EXPECT_TRUE(isShown("startseite/standard_2015_dsmenu"));
    EXPECT_TRUE(isShown("schaltflaecheLogo"));
}

TEST_F(Navigating, TheJingleEndsAtALaunchAndWhenTheProgramIsLeft)
{
    startAtStartPage(quiet);
    chooseOptions({"musikAnSf"});
    const auto fallsSilent = [&] {
        wait(200ms);
        // No job left on the clock stands for silence, so anything else still running would count
        // as sound; hence the long wait before the first page is opened.
        return !theClock().timeUntilNextJob();
    };
    wait(10s);
    openPage(7);
    EXPECT_THAT(playedNames(), Contains(u"7"_s));
    moveTo({780, 20});
    // Proves that the jingle is running; without this the silence checked next would show nothing.
    ASSERT_FALSE(fallsSilent());
    deactivate();
    EXPECT_TRUE(fallsSilent());
    activate();

    closeCanvas();
    openPage(7);
    Icon& icon = find<Icon>("icUeRhythmus");
    launch("icUeRhythmus");
    EXPECT_TRUE(fallsSilent());

    // A launch before the file has loaded.
    closeCanvas();
    closeCanvas();
    playedSounds.clear();
    // Both clicks go out before the clock runs on, so the launch overtakes the loading of the
    // page's sound. `icon` comes from the earlier visit to page 7.
    find<Icon>("ds7").dispatch(Icon::klick);
    icon.dispatch(Icon::klick);
    settle();
    EXPECT_THAT(playedNames(), Not(Contains(u"7"_s)));

    QFile::remove(installed(u"mp3/jingle"_s));
    closeCanvas();
    EXPECT_TRUE(onPageMenu());
    EXPECT_THAT(playedNames(), Not(Contains(u"7"_s)));
}

class EveryEdition : public MainUiTest, public testing::WithParamInterface<Ausgabe> {
protected:
    void startEdition()
    {
        const std::string name(ausgabeName(GetParam()));
        startAtStartPage({.programtype = 2, .editions = {{name, name}}});
    }
    QString pictureName(const QString& what) const
    {
        return QString::fromUtf8(ausgabeName(GetParam())) + what;
    }
};

TEST_P(EveryEdition, EveryIconIsInReachAndLaunchesWithItsOwnConfiguration)
{
    startEdition();
    const QRectF free(QPointF(20, 0), QPointF(800, 548));
    LeinwandManager& manager = ui().leinwandManager();
    std::set<int> ids;
    std::size_t icons = 0;

    for (const Doppelseite& seite : doppelseiten(GetParam())) {
        openPage(seite.nummer);
        // Holding the menu keeps its icons alive after the first launch has replaced it on the
        // screen, so the loop can go on clicking them.
        const auto menu = shared(canvas<Doppelseitenmenue>());
        QRegion taken;
        for (const Uebung& uebung : seite.uebungen) {
            SCOPED_TRACE(flashname(uebung.leinwand, uebung.parameter).toStdString());
            const auto icon = menu->child<UebungsIcon>(uebung.icon);
            ASSERT_TRUE(icon);
            EXPECT_EQ(icon->zahl().toInt(), uebung.nummer.value_or(0));
            EXPECT_TRUE(free.contains(icon->stageBounds()));
            // Comparing before adding checks each icon against those already placed and not
            // against itself.
            EXPECT_FALSE(taken.intersects(icon->stageBounds().toRect()));
            taken += icon->stageBounds().toRect();

            // Each launch drops the one before, so that a page's fades need running only once.
            icon->dispatch(Icon::klick);
            const int id = manager.initParameter.number("gameconfigurationId");
            LaunchParameters expected = uebung.parameter;
            expected.set("gameconfigurationId", id);
            EXPECT_EQ(manager.name, uebung.leinwand);
            EXPECT_TRUE(manager.initParameter == expected);
            EXPECT_NE(id, 0);
            ids.insert(id);
            ++icons;
        }
        manager.dispatch(LeinwandManager::menueSchliessen);
        manager.dispatch(LeinwandManager::menueSchliessen);
        settle();
    }
    // Ids that repeat would collapse in the set, so equal sizes mean that no two icons share a
    // configuration.
    EXPECT_EQ(ids.size(), icons);
}

TEST_P(EveryEdition, EachTabHoldsNinePagesAndEachMenuHasItsPicturesAndTitles)
{
    startEdition();
    wait(5s);
    const int last = doppelseiten(GetParam()).back().nummer;
    for (int tab = 1; tab <= 5; ++tab) {
        use("schaltflaecheReiter" + std::to_string(tab));
        // The division rounds up to the tab: page 9 gives 17 / 9 = 1, page 10 gives 18 / 9 = 2 and
        // page 45 gives 53 / 9 = 5.
        for (int page = 1; page <= 45; ++page)
            EXPECT_EQ(isShown("ds" + std::to_string(page)), page <= last && (page + 8) / 9 == tab) << page;
        savePicture(pictureName(u"_reiter%1"_s.arg(tab)));
    }

    // Between them these pages have every kind of exercise.
    for (const int page : {1, 2, 7, 13, 20, last}) {
        openPage(page);
        // Pointing at each icon calls up its title, so that trouble with a picture or a title
        // sound can show in the trace checked at the end.
        for (const auto& eintrag : canvas<Doppelseitenmenue>().eintraege())
            moveTo(eintrag.icon->stageBounds().center());
        moveTo({780, 20});
        savePicture(pictureName(u"_menue%1"_s.arg(page, 2, 10, QChar(u'0'))));
        closeCanvas();
    }
    EXPECT_THAT(traceEntries.filter(u"art/"_s) + traceEntries.filter(u".mp3"_s), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EveryEdition, testing::ValuesIn(alleAusgaben),
                         [](const auto& test) { return std::string(ausgabeName(test.param)); });

} // namespace
} // namespace tavin::test
