/*
 * Plays the primer in the running program and compares what is heard, stored and drawn with what
 * the chapter files say. The first suite reads the texts aloud and solves the gap texts in the
 * editions, then looks at the results in the database. A single test starts a chapter whose file
 * is absent or broken. The remaining tests run on a large screen and count coloured pixels to see
 * that the print lies under its covers. The expected values are worked out from the same chapter
 * files that the program shows.
 */
#include "chapters/book/chapter.h"
#include "chapters/book/page_layout.h"
#include "exercise/fibelseiten/luecken/luecken_wort.h"
#include "exercise/fibelseiten/ue_fibelseiten_base.h"
#include "mainui/menus/flashname.h"
#include "mainui/menus/menues.h"
#include "support/database.h"
#include "support/files.h"
#include "support/program_test.h"
#include "text/farben.h"

namespace tavin::test {
namespace {

using testing::ElementsAre;

Installation offering(Ausgabe ausgabe)
{
    const std::string name(ausgabeName(ausgabe));
    return {.programtype = 2, .editions = {{name, name}}};
}

/// Each test takes every `shares`th double page of one edition, so that all are about equally long.
constexpr int shares = 8;

// The parameter is an edition and a remainder: a double page belongs to the test whose remainder
// it leaves when divided by `shares`. With 8 shares, page 19 falls to share 3.
class WholePrimer : public ProgramTest, public testing::WithParamInterface<std::tuple<Ausgabe, int>> {
protected:
    Ausgabe ausgabe() const { return std::get<0>(GetParam()); }

    void read(const Doppelseite& seite, int number);
    void solve(const Uebung& uebung, int number);
    /// The latest result is the exercise's, with this many stored exercises.
    static void expectResult(const Uebung& uebung, std::size_t exercises);
    void leaveFinalDialog(const QString& text);
};

/// The recordings of a page, from what the chapter's file says.
QStringList recordingsOf(const ChapterPage& page, int number, int index)
{
    QStringList urls;
    for (const PrintedLine& line : page.lines) {
        for (const MarkedWord& word : line) {
            // There is one recording per syllable, and the numbering runs on through the page
            // instead of starting again with a word or line. If the first page of chapter 3 begins
            // with a word of two syllables and one of a single syllable, the names end in
            // 03/0/1.mp3, 03/0/2.mp3 and 03/0/3.mp3.
            for (qsizetype syllable = 0; syllable < word.syllables.size(); ++syllable)
                urls << QString::asprintf("app:/assets/korvel/UE_fibelseitenBase/%02d/%d/%d.mp3", number,
                                          index, static_cast<int>(urls.size()) + 1);
        }
    }
    return urls;
}

QStringList gapWordsOf(const ChapterPage& page)
{
    QStringList words;
    for (const PrintedLine& line : page.lines) {
        for (const MarkedWord& word : line) {
            if (word.isGap())
                words << word.gapText();
        }
    }
    return words;
}

// Holds the space key through one page after the other and compares the recordings played with the
// page's syllables, in order. The stored progress has to be 0 right after the launch and 100 after
// the last page.
void WholePrimer::read(const Doppelseite& seite, int number)
{
    const QString edition = ausgabe() == Ausgabe::standard2015 ? u"2015_"_s
                            : ausgabe() == Ausgabe::foerder    ? u"foerderfibel_"_s
                                                               : QString();
    // Progress is kept under the edition's own page number, while the text comes from chapter
    // `number`. Page 23 of the 2015 edition is stored as prozentfortschritt_UE_lesetexte_2015_23;
    // the standard edition has no prefix.
    const std::string progress =
        u"SELECT value FROM parameter WHERE name = 'prozentfortschritt_UE_lesetexte_%1%2'"_s.arg(edition)
            .arg(seite.nummer)
            .toStdString();
    launch(seite.uebungen.front().icon);
    EXPECT_THAT(askDatabase(progress), ElementsAre(u"0"_s));

    const auto& leinwand = canvas<UE_fibelseitenBase>();
    for (int index = 0; const ChapterPage& page : readChapter(chapterUrl(number)).pages) {
        const std::string name = std::string("Seite_") + static_cast<char>('A' + index);
        EXPECT_EQ(find(name + "/mit").bounds().size(), QSizeF(520, 600)) << "the covers would miss the print";
        // Emptied for each page, because the comparison below expects the recordings of this page
        // alone.
        playedSounds.clear();
        holdKey(Qt::Key_Space);
        // A page that is followed by another one disappears when it has been read. The last page
        // may stay, so there the start of the final dialog ends the wait.
        ASSERT_TRUE(waitUntil([&] { return !isShown(name) || leinwand.abschlussDialogStarted(); }, 120s));
        releaseKey(Qt::Key_Space);

        QStringList played;
        std::ranges::transform(playedSounds, std::back_inserter(played), &PlayedSound::url);
        // The step to the next index happens here, after the page's name and its recordings have
        // been taken from the old one.
        EXPECT_EQ(played, recordingsOf(page, number, index++));
    }
    EXPECT_THAT(askDatabase(progress), ElementsAre(u"100"_s));
    expectResult(seite.uebungen.front(), 0);
    leaveFinalDialog(u"Du hast alles gelesen."_s);
}

// Drags the cards of a page into their own gaps, has them checked and goes on to the next page.
// Pages without gap words are passed over, as they give no stored exercise.
void WholePrimer::solve(const Uebung& uebung, int number)
{
    launch(uebung.icon);
    QStringList solutions;
    for (const ChapterPage& page : readChapter(chapterUrl(number)).pages) {
        const QStringList words = gapWordsOf(page);
        if (words.isEmpty())
            continue;
        QStringList solution;
        for (int mark = 1; mark <= words.size(); ++mark) {
            const std::string card = "wort_l" + std::to_string(mark);
            // Marks are numbered through all gap words of the page, but not every one needs a
            // card. A mark without a card is skipped and its number is not reused, so `words[mark
            // - 1]` stays the word that belongs to the card.
            if (!isShown(card))
                continue;
            EXPECT_GT(find(card).stageBounds().left(), 20) << "under the sidebar";
            drag(centreOf(card), centreOf("platzhalter_l" + std::to_string(mark)));
            EXPECT_LE(find(card).stageBounds().bottom(), 548) << "under the menu bar";
            solution << words[mark - 1];
        }
        // At most five gaps are left to fill: a page with seven marks shows five cards, one with
        // three shows three.
        EXPECT_EQ(solution.size(), std::min<qsizetype>(words.size(), 5));
        solutions << solution.join(u", ");
        use("mn/drucktasterOk");
        // The next page's cards are looked up under the same names, so the checked page has to be
        // gone before the loop goes on.
        wait(1s);
    }
    expectResult(uebung, solutions.size());
    // Sorting by id gives the exercises in the order they were stored, which has to be the order
    // of the pages.
    EXPECT_EQ(askDatabase("SELECT solution_text FROM gameexercise "
                          "WHERE gameresult_id = (SELECT max(id) FROM gameresult) ORDER BY id"),
              solutions);
    leaveFinalDialog(u"im 1. Versuch richtig gefüllt."_s);
}

void WholePrimer::expectResult(const Uebung& uebung, std::size_t exercises)
{
    // Takes the newest result and joins its exercise name and count into one string, so a single
    // comparison covers both. Reading is expected to store 0 exercises, a gap text one per page
    // with gaps.
    EXPECT_THAT(askDatabase("SELECT flashname || ' ' || exercise_count FROM gameresult r "
                            "JOIN gameconfiguration c ON c.id = gameconfiguration_id "
                            "WHERE r.id = (SELECT max(id) FROM gameresult)"),
                ElementsAre(u"%1 %2"_s.arg(flashname(uebung.leinwand, uebung.parameter)).arg(exercises)));
}

void WholePrimer::leaveFinalDialog(const QString& text)
{
    ASSERT_TRUE(waitUntil([this] { return hasDialog(); }));
    EXPECT_TRUE(dialogText().contains(text)) << dialogText().toStdString();
    closeDialog("drucktasterSchliessen");
    ASSERT_TRUE(onPageMenu());
}

TEST_P(WholePrimer, EveryChapterIsReadAndEveryGapTextSolved)
{
    startAtStartPage(offering(ausgabe()));
    // Counts the finished exercises, one for the reading text and one more where the double page
    // has a gap text. At the end the database must hold exactly as many results.
    int runs = 0;
    for (const Doppelseite& seite : doppelseiten(ausgabe())) {
        if (seite.nummer % shares != std::get<1>(GetParam()))
            continue;
        const Uebung& text = seite.uebungen.front();
        SCOPED_TRACE(text.leinwand);
        // The icon is named after the standard page, whatever the edition.
        const int number = std::stoi(text.icon.substr(std::string_view("icUeFibelseiten").size()));

        // The menu is opened by the edition's page number, the chapter file by the number taken
        // from the icon. In the 2015 edition, page 23 carries icUeFibelseiten25 and so shows
        // chapter 25.
        openPage(seite.nummer);
        // An ASSERT leaves just the function it stands in, so without this wrapper the loop would
        // carry on from an unknown screen.
        ASSERT_NO_FATAL_FAILURE(read(seite, number));
        ++runs;
        const auto gaps = std::ranges::find(seite.uebungen, "UE_lueckentexte", &Uebung::spiel);
        if (gaps != seite.uebungen.end()) {
            ASSERT_NO_FATAL_FAILURE(solve(*gaps, number));
            ++runs;
        }
        closeCanvas();
    }
    EXPECT_THAT(askDatabase("SELECT count(*) FROM gameresult"), ElementsAre(QString::number(runs)));
    // Gap texts filled correctly at the first go leave no rows here, and neither does reading.
    EXPECT_THAT(askDatabase("SELECT count(*) FROM attempt"), ElementsAre(u"0"_s));
    EXPECT_EQ(traceEntries.filter(u"error"_s, Qt::CaseInsensitive), QStringList());
}

// Gives one test per edition and share. Test names may hold only letters, digits and underscores,
// hence names ending in "_share3".
INSTANTIATE_TEST_SUITE_P(Editions, WholePrimer,
                         testing::Combine(testing::ValuesIn(alleAusgaben), testing::Range(0, shares)),
                         [](const auto& test) {
                             return std::string(ausgabeName(std::get<0>(test.param))) + "_share" +
                                    std::to_string(std::get<1>(test.param));
                         });

using Chapters = ProgramTest;

TEST_F(Chapters, AMissingOrDamagedChapterIsExplainedAndTriedAgain)
{
    const QString file = installed(chapterPath(3));
    ASSERT_TRUE(QFile::remove(installed(u"content"_s)));
    startAtStartPage(offering(Ausgabe::standard));
    openPage(3);
    // The first round runs without the chapter's file, the second with one that breaks off inside
    // a string and therefore cannot be parsed as JSON. Both must end in a dialog and lead back to
    // the page menu.
    for (const bool damaged : {false, true}) {
        if (damaged)
            writeFile(file, R"({"pages": [{"lines": ["Ma)");
        launch("icUeFibelseiten3");
        ASSERT_TRUE(hasDialog());
        closeDialog();
        ASSERT_TRUE(onPageMenu());
    }
    // A chapter that could not be shown must not leave a progress value behind, not even 0.
    EXPECT_THAT(askDatabase("SELECT name FROM parameter WHERE name LIKE 'prozent%'"), testing::IsEmpty());

    // QFile::copy does not overwrite, so the damaged file has to go first. The program keeps
    // running meanwhile: the launch that follows shows that an earlier failure is not remembered.
    ASSERT_TRUE(QFile::remove(file) && QFile::copy(installationFolder() + u'/' + chapterPath(3), file));
    launch("icUeFibelseiten3");
    EXPECT_TRUE(isShown("Seite_A"));
}

/// With TAVIN_PICTURES set, this is also the place to look at the pages.
class LargeScreen : public ProgramTest {
protected:
    LargeScreen() : ProgramTest({1920, 1080}) {}

    // Turns stage coordinates into screen pixels. Rounding outwards keeps pixels that the area
    // covers only in part.
    QRect onScreen(const QRectF& area) { return stage().viewTransform().mapRect(area).toAlignedRect(); }

    /// How many pixels of the sheet's text area are not paper.
    int ink(const QImage& screen)
    {
        const QImage image = screen.copy(onScreen(QRectF(180, 256, 500, 290)));
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            // The comparison adds 1 for a pixel that differs from the paper in the least, so the
            // soft edges of letters count as ink too.
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) != 0xFFFFFDF6;
        }
        return count;
    }

    /// Shows the page covered, then in full text, and leaves it covered again.
    void look(const std::string& name, const ChapterPage& page, const QString& pictureName);
};

// Compares the covered page with the same page in full text, then checks the colours syllable by
// syllable. It expects the covers to be closed on entry and has to leave them so, since the next
// page is looked at in the same launch.
void LargeScreen::look(const std::string& name, const ChapterPage& page, const QString& pictureName)
{
    SCOPED_TRACE(pictureName.toStdString());
    ASSERT_TRUE(isShown(name));
    EXPECT_EQ(ink(picture()), 0) << "print shows beside the covers";
    use("btn_volltextDrucktaster");
    const QImage screen = picture();
    EXPECT_GT(ink(screen), 1000);
    savePicture(pictureName);

    // Each syllable is printed below its cover, each word beginning in blue and changing colour with
    // every syllable.
    const QPointF sheet = find(name + "/mit").stageBounds().topLeft();
    // The layout is computed anew from the chapter, with covers placed relative to the sheet. They
    // are moved by the sheet's corner on the stage before being cut out of the picture.
    const PageLayout layout(page);
    const std::vector<QRectF>& covers = layout.covers();
    // Covers and syllables are walked in step. Running out of covers stops the test at once, and
    // the check after the loops finds any that are left over.
    auto cover = covers.begin();
    for (const PrintedLine& line : page.lines) {
        for (const MarkedWord& word : line) {
            for (qsizetype syllable = 0; syllable < word.syllables.size(); ++syllable) {
                ASSERT_NE(cover, covers.end());
                const QImage area = screen.copy(onScreen((cover++)->translated(sheet)));
                int blue = 0;
                int red = 0;
                for (int y = 0; y < area.height(); ++y) {
                    for (int x = 0; x < area.width(); ++x) {
                        // The alpha part is masked out so that only the colour itself is compared.
                        const QRgb colour = area.pixel(x, y) & RGB_MASK;
                        blue += colour == Farben::KLATSCHSILBENBLAU;
                        red += colour == Farben::KLATSCHSILBENROT;
                    }
                }
                const std::string where =
                    word.syllables[syllable].toStdString() + " in " + word.text().toStdString();
                // Blended pixels at the edges of letters match neither colour, so at least 21
                // pixels of pure blue or red are asked for. An empty area would give 0 for both.
                EXPECT_GT(std::max(blue, red), 20) << where << " is not printed";
                EXPECT_EQ(blue > red, syllable % 2 == 0)
                    << where << ": " << blue << " blue, " << red << " red";
            }
        }
    }
    EXPECT_EQ(cover, covers.end());

    // Full text is still on while the page is turned and is switched off on the new page, which
    // the next call then finds covered. The last page has no button for turning, so there the
    // covers just close again.
    if (isShown("btn_seiteWeiterDrucktaster"))
        use("btn_seiteWeiterDrucktaster");
    use("btn_volltextDrucktaster");
}

/// Each test takes every `chapterShares`th double page.
constexpr int chapterShares = 4;

class ChaptersOnALargeScreen : public LargeScreen, public testing::WithParamInterface<int> {};

TEST_P(ChaptersOnALargeScreen, EveryPageIsCoveredWholeAndPrintedInFull)
{
    startAtStartPage(offering(Ausgabe::standard));
    for (const Doppelseite& seite : doppelseiten(Ausgabe::standard)) {
        if (seite.nummer % chapterShares != GetParam())
            continue;
        const std::string& icon = seite.uebungen.front().icon;
        const int number = std::stoi(icon.substr(std::string_view("icUeFibelseiten").size()));
        openPage(seite.nummer);
        launch(icon);
        // The letter moves on with each page: the first is Seite_A, the second Seite_B. `look` has
        // turned to the next one before it returns.
        for (char letter = 'A'; const ChapterPage& page : readChapter(chapterUrl(number)).pages) {
            const std::string name = std::string("Seite_") + letter++;
            ASSERT_NO_FATAL_FAILURE(
                look(name, page, QString::asprintf("volltext_%02d_%s", number, name.c_str())));
        }
        // The exercise is left before its end, which can bring up dialogs. Once they are closed
        // the page menu must be there, and the second closeCanvas leaves that too.
        closeCanvas();
        closeDialogs();
        ASSERT_TRUE(onPageMenu());
        closeCanvas();
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, ChaptersOnALargeScreen, testing::Range(0, chapterShares));

using TheEditionOf2015OnALargeScreen = LargeScreen;

TEST_F(TheEditionOf2015OnALargeScreen, PlacesEveryKindOfPageUnderItsCovers)
{
    startAtStartPage(offering(Ausgabe::standard2015));
    // Page number and chapter number differ in this edition, so the page is opened as 23 while the
    // icon and the texts belong to chapter 25.
    openPage(23);
    launch("icUeFibelseiten25");
    for (char letter = 'A'; const ChapterPage& page : readChapter(chapterUrl(25)).pages) {
        const std::string name = std::string("Seite_") + letter++;
        ASSERT_NO_FATAL_FAILURE(look(name, page, QString::asprintf("volltext_2015_25_%s", name.c_str())));
    }
}

} // namespace
} // namespace tavin::test
