/*
 * Checks how the options and the last page travel between installation defaults, the stored JSON
 * text and the running UI. Stored values win over those of the installation, values of the wrong
 * type or range count as missing, and text that cannot be read leaves the options in force. Some
 * tests write to storage past the UI, which takes such text up at a restart or through
 * `loadParameter`.
 */
#include "mainui/main_ui_test.h"
#include "session/starter_basis.h"
#include "session/storage_dummy.h"
#include "storage/sqlite.h"

#include <QJsonDocument>

namespace tavin::test {
namespace {

using Settings = MainUiTest;

TEST_F(Settings, AFirstRunStoresTheDefaultsOfItsInstallation)
{
    start({.programtype = 1, .edition = u"foerder"_s});
    EXPECT_EQ(QJsonDocument::fromJson(storedText().toUtf8()), QJsonDocument::fromJson(R"({
        "dialog": true, "menue": false, "musik": true, "foerder": true, "doppelseiteAktuell": 0,
        "allDialogErklaerungShown": {"startSeiteEk": true}, "fibelseitenGelesen": {}})"));
    EXPECT_TRUE(isShown("standard_dsmenu"));
    EXPECT_EQ(StarterBasis::values().currentList_version, 2010);

    const Optionen menuOnly{.dialog = false, .menue = true, .musik = false};
    // The trailing blank keeps the name from matching, so the result equals that of an
    // installation without an edition.
    EXPECT_EQ(Optionen::vorgaben(2, u"foerder "_s), menuOnly);
    EXPECT_EQ(Optionen::vorgaben(3, {}), menuOnly);
    EXPECT_EQ(Optionen::vorgaben(4, {}), (Optionen{.dialog = true, .menue = true, .musik = true}));
}

TEST_F(Settings, OptionsAndPageSurviveARestartEvenAgainstTheInstallation)
{
    startAtStartPage(quiet);
    EXPECT_EQ(StarterBasis::values().currentList_version, 2015);
    chooseOptions({"foerderAnSf", "musikAnSf"});
    EXPECT_FALSE(isShown("optionsfenster"));
    EXPECT_FALSE(isShown("standard_2015_dsmenu"));
    openPage(41);

    start({.programtype = 1});
    EXPECT_FALSE(hasDialog());
    EXPECT_EQ(ui().einstellungen().optionen(),
              (Optionen{.dialog = false, .foerder = true, .menue = true, .musik = true}));
    EXPECT_TRUE(isShown("standard_dsmenu/reiter1")) << "the chosen tab is not kept";
    // Page 41 lies on tab 5, as (41 + 8) / 9 = 5, so its highlight is looked for after changing
    // the tab.
    use("schaltflaecheReiter5");
    EXPECT_TRUE(find<Icon>("ds41").istHervorgehoben());
    EXPECT_FALSE(find<Icon>("ds40").istHervorgehoben());
}

TEST_F(Settings, AnOptionsWindowLeftWithoutOkChangesNothing)
{
    startAtStartPage(quiet);
    useSidebar("drucktasterOptionen");
    use("dialogAnSf");
    EXPECT_TRUE(isShown("dialogAnKreuz"));
    EXPECT_FALSE(isShown("dialogAusKreuz"));
    use("schaltflaecheReiter5");
    EXPECT_TRUE(isShown("reiter1")) << "nothing behind the window takes clicks";
    savePicture(u"optionen"_s);

    // Leaving the program and coming back closes the window and drops the tick; reopened, it shows
    // the options in force again.
    deactivate();
    activate();
    EXPECT_FALSE(isShown("optionsfenster"));
    EXPECT_FALSE(stored().optionen.dialog);
    useSidebar("drucktasterOptionen");
    EXPECT_TRUE(isShown("dialogAusKreuz"));
}

TEST(Einstellungen, ValuesOfTheWrongTypeOrRangeCountAsMissing)
{
    // 41 is the highest page accepted here, so 42 fails just as -1, 2.5 and the text "3" do. A
    // read mark set to false counts as no mark.
    const Einstellungen missing{.optionen = {false, false, false, false}};
    for (const char* text : {"{}", R"({"dialog": 1, "menue": "true", "musik": null, "foerder": []})",
                             R"({"doppelseiteAktuell": 42})", R"({"doppelseiteAktuell": -1})",
                             R"({"doppelseiteAktuell": 2.5})", R"({"doppelseiteAktuell": "3"})",
                             R"({"allDialogErklaerungShown": ["a"], "fibelseitenGelesen": {"1s": false}})"})
        EXPECT_EQ(Einstellungen::fromJson(QString::fromUtf8(text), 41), missing) << text;
}

TEST_F(Settings, WithNothingReadableTheOptionsInForceStayAndTheRestIsCleared)
{
    startAtStartPage(quiet);
    chooseOptions({"musikAnSf"});
    const Optionen inForce = ui().einstellungen().optionen();
    const auto expectFallback = [&] {
        ui().loadParameter();
        EXPECT_EQ(ui().einstellungen().optionen(), inForce);
        EXPECT_EQ(ui().einstellungen().doppelseiteAktuell(), 0);
    };

    openPage(3);
    store(u"{\"dialog\": tr"_s);
    expectFallback();
    EXPECT_TRUE(traceEntries.last().startsWith(u'E'));

    closeCanvas();
    EXPECT_FALSE(find<Icon>("ds3").istHervorgehoben());
    // Opening the page again makes 3 the current page, so the fall back to 0 can be seen a second
    // time.
    openPage(3);
    TavinSession::storageInstance(std::make_shared<StorageDummy>());
    expectFallback();
}

TEST_F(Settings, ARefusedWriteIsMentionedOnceAndOnlyAfterTheExercise)
{
    installProbe(u"UE_silbenschule"_s);
    startAtStartPage(quiet);
    openPage(1);
    launch("icUeSilbenschule");
    // Set up only after the launch, as the earlier writes must succeed. It stops updates and not
    // inserts, so it relies on the settings row being there already.
    sqlite::Connection(databaseFile())
        .execute("CREATE TRIGGER refuse BEFORE UPDATE ON parameter BEGIN SELECT RAISE(ABORT, 'full'); END");

    store(u"{}"_s);
    wait(2s);
    EXPECT_FALSE(hasDialog());

    closeCanvas();
    ASSERT_TRUE(waitUntil([&] { return hasDialog(); }));
    EXPECT_TRUE(dialogText().contains(u"nicht speichern"));
    savePicture(u"nicht_gespeichert"_s);
    closeDialog();

    closeCanvas();
    // Opening another page changes the stored page, so a further write is refused, this time
    // without a dialog.
    openPage(2);
    wait(2s);
    EXPECT_TRUE(onPageMenu());
    EXPECT_FALSE(hasDialog());
}

} // namespace
} // namespace tavin::test
