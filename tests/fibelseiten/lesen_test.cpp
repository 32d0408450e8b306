/*
 * Reads chapters with keys, clicks and touches and checks them from outside: pixels tell which
 * covers are lifted, the played sounds tell which syllables were spoken, and queries tell what was
 * stored. A test launches pages with show() and advances with step(), which waits longer than a
 * syllable lasts. Tests about haste or interruption press keys directly instead. In the spoken
 * list pages count from 0 and covers from 1.
 */
#include "fibelseiten/fibel_fixture.h"

namespace tavin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Longer than any syllable.
constexpr Duration syllable = 1500ms;

class Lesen : public FibelTest {
protected:
    /// Which of the first three covers are lifted, such as "xx-".
    QString lifted()
    {
        // A cover is green and the print under it black, so a black centre means that the cover is
        // gone. A place without a cover also gives x.
        QString state;
        for (int nummer = 1; nummer <= 3; ++nummer)
            state += pixel(TestKapitel::abdeckung(nummer).center()) == print ? u'x' : u'-';
        return state;
    }

    void step(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            pressKey(Qt::Key_Space);
            wait(syllable);
        }
    }

    /// The syllables that have been played, as "<page>/<cover>".
    QStringList spoken() const
    {
        QStringList syllables;
        for (const PlayedSound& sound : playedSounds) {
            if (sound.url.startsWith(u"app:/assets/korvel/UE_fibelseitenBase/25/"))
                syllables.append(sound.url.section(u'/', -2).chopped(4));
        }
        return syllables;
    }

    static QStringList progress()
    {
        return askDatabase("SELECT name || '=' || value FROM parameter WHERE name LIKE 'prozent%'");
    }
    static QStringList results() { return askDatabase("SELECT exercise_count FROM gameresult"); }
};

// Six presses read everything: three lifts, a turn to B, a turn past B, which has no cover, and
// the lift on C. The seventh finds nothing left, which ends the chapter and stores progress and
// result.
TEST_F(Lesen, EachStepLiftsACoverAndSpeaksItUntilTheChapterIsRead)
{
    show({{.abdeckungen = 3, .marken = 1}, {}, {.abdeckungen = 1}}, {{"kapitel", u"7"_s}});
    EXPECT_EQ(lifted(), u"---"_s);
    EXPECT_EQ(pixel(TestKapitel::marke(1).center()), print);
    EXPECT_THAT(progress(), ElementsAre(u"prozentfortschritt_UE_lesetexte_7=0"_s));
    EXPECT_TRUE(isShown("drucktasterTon"));
    EXPECT_FALSE(isShown("mn/drucktasterOk"));

    // Neither Return nor a mouse click reads on; otherwise the two steps below would lift the
    // third cover as well.
    pressKey(Qt::Key_Return);
    click(QPointF(400, 300));
    step(2);
    EXPECT_EQ(lifted(), u"xx-"_s);
    step(2);
    EXPECT_TRUE(isShown("Seite_B"));
    step(2);
    EXPECT_TRUE(isShown("Seite_C"));
    EXPECT_THAT(spoken(), ElementsAre(u"0/1"_s, u"0/2"_s, u"0/3"_s, u"2/1"_s));
    EXPECT_THAT(results(), IsEmpty());

    pressKey(Qt::Key_Space);
    EXPECT_THAT(progress(), ElementsAre(u"prozentfortschritt_UE_lesetexte_7=100"_s));
    EXPECT_THAT(results(), ElementsAre(u"0"_s));
    EXPECT_TRUE(awaitDialog().contains(u". Du hast al|les| ge|le|sen. Wenn du noch mal le|sen| willst"));

    // Neither leaving now nor coming back takes anything away or stores it twice.
    leave();
    // The number 7 names the same row as the text 7 before. The new launch does not set it back to
    // 0.
    showAgain({{"kapitel", 7}});
    EXPECT_THAT(progress(), ElementsAre(u"prozentfortschritt_UE_lesetexte_7=100"_s));
    EXPECT_THAT(results(), ElementsAre(u"0"_s));
    EXPECT_TRUE(isShown("Seite_A"));
}

// The version goes into the row's name ahead of istFoerderausgabe, which is set in both reading
// launches. A gametype without text counts as reading, and the gap text adds no row.
TEST_F(Lesen, TheProgressIsKeptForEachEdition)
{
    const LaunchParameters foerder{{"kapitel", 7}, {"istFoerderausgabe", 1}, {"gametype", QString()}};
    show({{}}, foerder);
    engine.show(std::make_shared<TestKapitel>(std::vector<TestKapitel::Seite>{{}},
                                              TestKapitel::Kapitel{.doppelseite = u"25"_s, .version = 2015}),
                foerder);
    show({{.marken = 1}}, {{"kapitel", 7}, {"gametype", u"UE_lueckentexte"_s}});
    EXPECT_THAT(progress(),
                testing::UnorderedElementsAre(u"prozentfortschritt_UE_lesetexte_foerderfibel_7=0"_s,
                                              u"prozentfortschritt_UE_lesetexte_2015_7=0"_s));
}

// Two steps of 1500 ms make the 3 seconds stored. Without a kapitel parameter the row is named for
// chapter 0.
TEST_F(Lesen, LeavingEarlyStoresTheTimeOnce)
{
    show({{.abdeckungen = 3}});
    step(2);
    leave();
    EXPECT_THAT(askDatabase("SELECT duration_sec FROM gameresult"), ElementsAre(u"3"_s));
    EXPECT_THAT(progress(), ElementsAre(u"prozentfortschritt_UE_lesetexte_0=0"_s));
    EXPECT_EQ(kapitel->childCount(), 0) << "a closed canvas keeps no page";

    // A gap text needs a marked page, or the launch throws.
    kapitel->seiten[0].marken = 1;
    showAgain({{"gametype", u"UE_lueckentexte"_s}});
    leave();
    EXPECT_EQ(results().size(), 1) << "an unfinished gap text stores nothing";
}

TEST_F(Lesen, OnePressWaitsForTheVoiceUnlessDebugging)
{
    // Without debugging the first press lifts a cover, the second is kept until the voice ends and
    // the third is dropped. With debugging all three lift at once. Five covers are enough to keep
    // the page from turning.
    for (const auto& [debug, atOnce, later] : {std::tuple(0, u"x--"_s, u"xx-"_s), {1, u"xxx"_s, u"xxx"_s}}) {
        show({{.abdeckungen = 5}}, {{"debug", debug}});
        for (int press = 0; press < 3; ++press)
            pressKey(Qt::Key_Space);
        EXPECT_EQ(lifted(), atOnce);
        wait(4 * syllable);
        EXPECT_EQ(lifted(), later);
    }
}

TEST_F(Lesen, AHeldKeyReadsOnUntilItIsReleasedOrTheChildTurnsAway)
{
    // Reading on ends by letting go, by the application going inactive or by opening the help. In
    // the last two the key is never released, so the interruption itself has to end it.
    const std::function<void()> endings[] = {
        [this] { releaseKey(Qt::Key_Space); },
        [this] {
            deactivate();
            activate();
        },
        [this] {
            click("schaltflaecheHilfe");
            closeDialog();
        },
    };
    for (const auto& end : endings) {
        show({{.abdeckungen = 9}});
        playedSounds.clear();
        holdKey(Qt::Key_Space);
        holdKey(Qt::Key_Space);
        EXPECT_EQ(spoken().size(), 1);
        ASSERT_TRUE(waitUntil([this] { return spoken().size() == 3; }));
        end();
        wait(4 * syllable);
        EXPECT_EQ(spoken().size(), 3);
        step();
        EXPECT_EQ(spoken().size(), 4);
    }
}

TEST_F(Lesen, OnATouchScreenAFingerReadsAndTheButtonsDoNot)
{
    StarterBasis::values().useSoftKeyboard = true;
    show({{.abdeckungen = 1}, {.abdeckungen = 9}});
    EXPECT_TRUE(kapitel->dialog()->erklaerung.text.inhalt().startsWith(u"Drücke auf das Bild."));

    // The finger is still down when the page turns, and lifts over the menu bar.
    touch({400, 300});
    wait(syllable);
    EXPECT_TRUE(isShown("Seite_B"));
    lift({600, 570});
    tap(QPointF(60, 450));
    wait(4 * syllable);
    EXPECT_THAT(spoken(), ElementsAre(u"0/1"_s, u"1/1"_s));

    tap("btn_volltextDrucktaster");
    tap("btn_volltextDrucktaster");
    EXPECT_EQ(lifted(), u"---"_s);
}

TEST_F(Lesen, FullTextShowsEverythingAndLeavesThePageCoveredAgain)
{
    show({{.abdeckungen = 3}, {.abdeckungen = 3}, {.abdeckungen = 3}});
    EventLog log;
    log.listen(*StarterBasis::instance(),
               {StarterBasis::drucktasterTonAktivieren, StarterBasis::drucktasterTonDeaktivieren});
    // The order is back, haken, forward. Back is hidden on the first page, forward on the last,
    // and all three while reading.
    const auto buttons = [this] {
        return std::array{isShown("btn_seiteZurueckDrucktaster"), isShown("haken"),
                          isShown("btn_seiteWeiterDrucktaster")};
    };
    EXPECT_THAT(buttons(), ElementsAre(false, false, false));

    click("btn_volltextDrucktaster");
    // In the full text a press neither speaks nor turns the page.
    step();
    EXPECT_EQ(lifted(), u"xxx"_s);
    EXPECT_THAT(spoken(), IsEmpty());
    EXPECT_THAT(buttons(), ElementsAre(false, true, true));
    click("btn_seiteWeiterDrucktaster");
    click("btn_seiteWeiterDrucktaster");
    EXPECT_EQ(lifted(), u"xxx"_s);
    EXPECT_THAT(buttons(), ElementsAre(true, true, false));
    click("btn_seiteZurueckDrucktaster");

    click("btn_volltextDrucktaster");
    EXPECT_EQ(lifted(), u"---"_s);
    step();
    EXPECT_THAT(spoken(), ElementsAre(u"1/1"_s));

    // A press while the whole text is shown is not kept for the end of the syllable that still plays.
    pressKey(Qt::Key_Space);
    click("btn_volltextDrucktaster");
    pressKey(Qt::Key_Space);
    click("btn_volltextDrucktaster");
    wait(syllable);
    EXPECT_EQ(lifted(), u"---"_s);

    click("btn_volltextDrucktaster");
    leave();
    // Each switch to the full text turns the sound button off and each return turns it on. Leaving
    // while the full text is shown has to turn it on too, which completes the third pair.
    EXPECT_THAT(log.take(), ElementsAre("drucktaster.ton.deaktivieren", "drucktaster.ton.aktivieren",
                                        "drucktaster.ton.deaktivieren", "drucktaster.ton.aktivieren",
                                        "drucktaster.ton.deaktivieren", "drucktaster.ton.aktivieren"));
}

TEST_F(Lesen, AVoiceSwitchedOffStaysOffForPlayingAgainOnly)
{
    const auto volumeOfNextStep = [this] {
        step();
        return playedSounds.back().transform.volume;
    };
    show({{.abdeckungen = 2}});
    const double volume = volumeOfNextStep();
    EXPECT_GT(volume, 0);
    click("drucktasterTon");
    EXPECT_EQ(volumeOfNextStep(), 0);

    // Both covers are lifted, so this press ends the chapter. Closing the dialog starts it again
    // with the voice still off.
    step();
    closeDialog();
    EXPECT_EQ(volumeOfNextStep(), 0);
    EXPECT_EQ(spoken().last(), u"0/1"_s);
    // One result comes from the finished run, the other from the repeat that is left here. Only a
    // new launch brings the volume back.
    leave();
    EXPECT_EQ(results().size(), 2);
    showAgain();
    EXPECT_EQ(volumeOfNextStep(), volume);
}

TEST_F(Lesen, AMissingOrStoppedRecordingDoesNotHoldTheChildUp)
{
    kapitel = std::make_shared<TestKapitel>(std::vector<TestKapitel::Seite>{{.abdeckungen = 3}},
                                            TestKapitel::Kapitel{.doppelseite = u"stumm"_s});
    showAgain();
    // With no recording there is no voice to wait for, so the second press works at once.
    pressKey(Qt::Key_Space);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(lifted(), u"xx-"_s);
    EXPECT_TRUE(traced(u"Error: "_s));
    EXPECT_TRUE(traced(u"ERROR: Sound not available: 0/1"_s));

    show({{.abdeckungen = 3}});
    pressKey(Qt::Key_Space);
    stopAllSounds();
    pressKey(Qt::Key_Space);
    EXPECT_EQ(lifted(), u"xx-"_s);
}

TEST_F(Lesen, DevelopersSkipPagesUntilTheySwitchThatOff)
{
    // J and N count only together with Ctrl and Alt. Once switched on, skipping with W outlasts a
    // relaunch; N ends it at once.
    const auto both = Qt::ControlModifier | Qt::AltModifier;
    show({{}, {}, {}});
    pressKey(Qt::Key_J);
    pressKey(Qt::Key_W);
    EXPECT_TRUE(isShown("Seite_A"));
    pressKey(Qt::Key_J, both);
    showAgain();
    pressKey(Qt::Key_W);
    EXPECT_TRUE(isShown("Seite_B"));
    pressKey(Qt::Key_N, both);
    pressKey(Qt::Key_W);
    EXPECT_TRUE(isShown("Seite_B"));
}

TEST_F(Lesen, PagesStandByEditionAndEndAtAMissingPicture)
{
    // The fourth page has no picture, so the chapter ends after C and the fifth page is never
    // reached.
    const std::vector<TestKapitel::Seite> inhalt{{}, {}, {}, {.mitBild = false}, {}};
    const auto places = [&](int version) {
        std::vector<QRectF> found;
        for (const Fibelseite& seite : TestKapitel(inhalt, {u"25"_s, version}).instanziereSeiten())
            found.push_back(seite.mit->bounds());
        return found;
    };
    // The sheet of 260 by 300 is shown at twice its size. In version 2015 page C stands 12 further
    // left than A and B.
    EXPECT_EQ(places(0), std::vector(3, QRectF(166, -3, 520, 600)));
    EXPECT_THAT(places(2015),
                ElementsAre(QRectF(176, 0, 520, 600), QRectF(176, 0, 520, 600), QRectF(164, 0, 520, 600)));
    EXPECT_TRUE(traced(u"missing:D_mit"_s));
}

TEST_F(Lesen, ABrokenContractIsAnError)
{
    const auto fails = [](const char* text) {
        return testing::ThrowsMessage<ContractError>(testing::Eq(std::string(text)));
    };
    EXPECT_THAT([] { TestKapitel({}, {}); }, fails("Doppelseitenbezeichnung in Klasse nicht gesetzt."));

    show({{.abdeckungen = 2}});
    // Calls init() directly instead of through the engine, so that the exception reaches the
    // matcher.
    EXPECT_THAT([this] { kapitel->init({{"gametype", u"UE_memo"_s}}); }, fails("gametype unknown: UE_memo"));
    EXPECT_THAT(
        [this] {
            kapitel->init({{"gametype", u"UE_lueckentexte"_s}});
        },
        fails("The chapter has no gap page."));
    // The launch above saw 2 covers; with 3 the next init() throws.
    kapitel->seiten[0].abdeckungen = 3;
    EXPECT_THAT([this] { kapitel->init({}); }, fails("nSOUNDANZAHL unpassend"));
}

} // namespace
} // namespace tavin::test
