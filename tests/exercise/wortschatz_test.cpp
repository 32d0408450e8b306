/*
 * Checks the wrappers around the rows of the word and syllable tables, the media files they lead
 * to, and the comparison of a typed word with the wanted one. A table is registered with the
 * wrapper class, and a wrapper made from a text then looks up its row there. A text that is not
 * found gives a substitute instead of an exception. The two classes differ: words stay with the
 * table registered first, while syllables use the latest.
 */
#include "exercise/wortschatz/zyra_silbe.h"
#include "exercise/wortschatz/zyra_silbentext_vergleich_helper.h"
#include "exercise/wortschatz/zyra_wort.h"
#include "session/starter_basis.h"
#include "support/stage_test.h"

#include <QFile>

namespace tavin {
namespace {

using namespace testing;
using WortschatzTest = test::StageTest;

// Builds a row with fixed values, so that tests differ only in the text and the editions.
ZyraWort::Zeile wortzeile(const QString& text, EditionMap ausgaben = {})
{
    return std::make_shared<WortKorvel>(text, Wortart::DerEin, Positionen(), Positionen(), 7, true, true,
                                        SoundList(), true, true, 0, std::move(ausgaben));
}

// Compares only the beginning of the message, so a test can leave out the rest.
Matcher<std::function<void()>> throwsText(const std::string& text)
{
    return ThrowsMessage<ContractError>(StartsWith(text));
}

TEST_F(WortschatzTest, WordsAreLookedUpExactlyInTheEditionInView)
{
    // The value -1 takes the word out of the 2015 edition, which becomes the current one further
    // down.
    const auto ruecken = wortzeile(u"Rü|cken"_s, {{2015, -1}});
    ZyraWort::setKorvelDatenbank(Worttabelle{ruecken});
    // This second table does not replace the first: "Rücken" is still found below, and "rücken" is
    // not.
    ZyraWort::setKorvelDatenbank(Worttabelle{wortzeile(u"rücken"_s)});

    // Comparing addresses shows that the wrapper refers to the row itself. The row is found
    // although its text has a divider and the request has none.
    EXPECT_EQ(&ZyraWort(nullptr, u"Rücken"_s).wort(), ruecken.get());
    EXPECT_EQ(ZyraWort(nullptr, u"rücken"_s).toString(), u"<Objekt ZyraWort> DS 1000000 'rücken'"_s);
    EXPECT_TRUE(traced(u"ERROR: wort rücken nicht in datenbank gefunden."_s));

    // The same word is now missing from the edition in view, so a substitute without sound and
    // picture takes its place.
    StarterBasis::values().currentList_version = 2015;
    const ZyraWort ersatz(nullptr, u"Rücken"_s);
    EXPECT_EQ(ersatz.doppelseite(), 1'000'000);
    EXPECT_FALSE(ersatz.tonExistiert() || ersatz.bildExistiert());
}

TEST_F(WortschatzTest, SyllablesAreLookedUpInAnyCaseInTheLatestTable)
{
    ZyraSilbe::setKorvelDatenbank(Silbentabelle{std::make_shared<SilbeKorvel>(u"mi"_s, 2, true, false)});
    // Here the later table replaces the earlier one, so "mi" ends up with the substitute's page
    // 666 and not its own 2.
    ZyraSilbe::setKorvelDatenbank(Silbentabelle{std::make_shared<SilbeKorvel>(u"mü"_s, 3, true, false)});

    const ZyraSilbe silbe(nullptr, u"MÜ"_s);
    EXPECT_EQ(silbe.silbentext().inhalt(), u"mü"_s);
    // File names spell umlauts with two letters, so "mü" becomes "mue".
    EXPECT_EQ(silbe.getSoundPath(), u"assets/datenbank_korvel/sound/silben/mue.mp3"_s);
    EXPECT_EQ(silbe.getSoundPathReduktionssilbe(), u"assets/datenbank_korvel/sound/silben/mue_red.mp3"_s);
    EXPECT_EQ(ZyraSilbe(nullptr, u"mi"_s).doppelseite(), 666);
}

// A wrapper needs both a registered table and a row. The messages tell which of the two is absent,
// and an empty table still counts as registered.
TEST_F(WortschatzTest, WrappersRefuseToBeMadeFromNothing)
{
    const auto silbe = std::make_shared<SilbeKorvel>(u"ma"_s, 1, true, false);
    EXPECT_THAT([&] { ZyraSilbe{silbe}; }, throwsText("korvelDatenbank in ZyraSilbe nicht gesetzt."));
    ZyraSilbe::setKorvelDatenbank(Silbentabelle());
    EXPECT_THAT([] { ZyraSilbe{nullptr}; }, throwsText("ZyraSilbe kann nicht instanziert werden"));

    EXPECT_NO_THROW(ZyraWort{wortzeile(u"Hut"_s)});
    EXPECT_THAT([] { ZyraWort{nullptr}; }, throwsText("ZyraWort kann nicht instanziert werden"));
    // Called without a table, this takes away the one in use.
    ZyraWort::setKorvelDatenbank();
    EXPECT_THAT([] { ZyraWort{wortzeile(u"Hut"_s)}; },
                throwsText("korvelDatenbank in ZyraWort nicht gesetzt."));
}

TEST_F(WortschatzTest, MediaComeFromTheExpansionFileAndLoadOnce)
{
    const auto starter = std::make_shared<StarterBasis>();
    QStringList asked;
    // Notes each path that is asked for and leads it to a file of the same name in the temporary
    // folder.
    starter->getFileUrl = [&](const QString& path, std::string_view) {
        asked << path;
        return temporaryPath(path.section(u'/', -1));
    };
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::green);
    ASSERT_TRUE(bild.save(temporaryPath(u"ruecken.jpg"_s)));

    // Shows that loading asks the overridden function for the path.
    struct EigenesWort : ZyraWort {
        using ZyraWort::ZyraWort;
        QString getSoundPath() const override { return u"eigen.mp3"_s; }
    };
    const auto woerter = ZyraWort::wrapWoerter<EigenesWort>({wortzeile(u"Rü|cken"_s), wortzeile(u"Hut"_s)});
    ZyraWort& wort = *woerter[0];
    // The picture is asked for three times but appears once in the list of paths, so it is kept
    // after the first load. The recording by syllables has one file for each syllable, numbered
    // from 1.
    EXPECT_EQ(wort.loadImage()->width(), 40);
    EXPECT_EQ(wort.loadImage(), wort.loadImage());
    EXPECT_EQ(wort.loadSound(), wort.loadSound());
    EXPECT_THAT(wort.loadSoundSilbiert()->sounds(), SizeIs(2));
    EXPECT_THAT(asked, ElementsAre(u"assets/datenbank_korvel/images/ruecken.jpg"_s, u"eigen.mp3"_s,
                                   u"assets/datenbank_korvel/sound/woertersilbiert/ruecken_1.mp3"_s,
                                   u"assets/datenbank_korvel/sound/woertersilbiert/ruecken_2.mp3"_s));
    // There is no picture file for this word, and the result is an empty image, not a null
    // pointer.
    EXPECT_EQ(woerter[1]->loadImage()->width(), 0);
}

TEST_F(WortschatzTest, EveryRecordingThatARowPromisesIsWhereItsWrapperLooks)
{
    QStringList paths;
    for (const auto& wort : ZyraWort::wrapWoerter(readWorttabelle())) {
        if (wort->tonExistiert())
            paths << wort->getSoundPath();
        if (wort->wort().tonSilbiertExistiert())
            paths << wort->getSoundSilbiertPathes();
    }
    // Has to come before the loop, which takes its rows from the registered table.
    ZyraSilbe::setKorvelDatenbank(readSilbentabelle());
    for (const auto& silbe : ZyraSilbe::wrapSilben(*ZyraSilbe::korvelDatenbank())) {
        if (silbe->tonExistiert())
            paths << silbe->getSoundPath();
        if (silbe->tonReduktionssilbeExistiert())
            paths << silbe->getSoundPathReduktionssilbe();
    }
    // With no paths collected, the last check would pass without having tested anything.
    ASSERT_GT(paths.size(), 1000);
    // Only paths without a file remain, so a failure names exactly those.
    paths.removeIf(
        [](const QString& path) { return QFile::exists(test::installationFolder() + u'/' + path); });
    EXPECT_THAT(paths, IsEmpty());
}

// Dividers and capitals are judged apart from the letters. "Äpf|el" has the right letters but a
// wrong split, "äpfel" has a wrong capital and no split, and "Ap|fel" is another word because of
// one letter.
TEST_F(WortschatzTest, ComparisonTellsTheKindOfMistake)
{
    using namespace ZyraSilbentextVergleichHelper;
    const Silbentext soll(u"Äp|fel"_s);
    const std::pair<QString, Befund> cases[] = {
        {u"Äp|fel"_s, RICHTIG},          {u"Äpf|el"_s, SILBIERUNGFALSCH},
        {u"äp|fel"_s, GROSSKLEINFALSCH}, {u"äpfel"_s, GROSSKLEINFALSCHUNDSILBIERUNGFALSCH},
        {u"Ap|fel"_s, WORTFALSCH},       {u""_s, WORTFALSCH},
    };
    for (const auto& [antwort, befund] : cases) {
        EXPECT_EQ(pruefe(Silbentext(antwort), soll), befund) << antwort.toStdString();
        EXPECT_EQ(istGleich(Silbentext(antwort), soll), befund == RICHTIG);
    }
    // For "Äpf|el" the trace shows both words without dividers and then the positions of the
    // split, 3 in the answer and 2 in the solution.
    EXPECT_TRUE(traced(u"istGleich Äpfel / Äpfel || 3 // 2"_s));
}

} // namespace
} // namespace tavin
