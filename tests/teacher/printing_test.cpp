/*
 * Prints the results of a pupil into PDF files and reads their text back with the program
 * pdftotext, which has to be installed. The tests store played games, open the results as a
 * teacher would, print what is on view, and check that headline, page number and content appear on
 * the right sheets. Others check when the print dialog may open, and how a text is divided among
 * sheets of a given height.
 */
#include "teacher/printing/print_text_area.h"
#include "teacher/results/schuelerauswertung.h"
#include "teacher/tools_test.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace tavin::test {
namespace {

class PrintingTest : public ToolsTest {
protected:
    /// Prints on A4 into a PDF, and reads the text of each sheet back.
    QStringList printSheets(const QString& name)
    {
        // With TAVIN_PICTURES set, the PDFs stay in that folder to be looked at.
        const QString folder = qEnvironmentVariable("TAVIN_PICTURES", temporaryPath());
        const QString file = u"%1/%2.pdf"_s.arg(folder, name);
        tools->schuelerauswertung()->print([&](QPrinter& printer) {
            printer.setOutputFileName(file);
            // The result tells print() whether to go on. False cancels it, as in the last test.
            return printer.setPageSize(QPageSize(QPageSize::A4));
        });

        QProcess reader;
        reader.start(u"pdftotext"_s, {u"-layout"_s, file, u"-"_s});
        EXPECT_TRUE(reader.waitForFinished());
        // pdftotext ends each page with a form feed, so the part after the last one is empty and
        // is skipped. A sheet without any text would be skipped too.
        return QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
    }

    void expectHeadAndFoot(const QStringList& sheets)
    {
        for (int index = 0; index < sheets.size(); ++index) {
            const std::string sheet = sheets[index].simplified().toStdString();
            EXPECT_THAT(sheet, testing::StartsWith("Ergebnisse von „<b>Jö“ im Spiel „Silbenpuzzle“"));
            EXPECT_THAT(sheet, testing::EndsWith("Seite " + std::to_string(index + 1)));
        }
    }

    // The markup in the name must be printed as it stands and not turn into bold type.
    void SetUp() override { tools->username = u"<b>Jö"_s; }
};

TEST_F(PrintingTest, TheGridHasEveryRowOnceUnderItsHeader)
{
    // Gives each run a minute of its own that needs no padding: run 39 is at 10:49, run 40 at
    // 11:10.
    const auto minuteOf = [](int run) { return u"%1:%2"_s.arg(10 + run / 40).arg(10 + run % 40); };
    for (int run = 0; run < 70; ++run) {
        // Exercises with one mistake, then with two, then without any up to ten. Run 5 has one,
        // two and seven of them.
        std::vector<QStringList> mistakes(run % 4, QStringList{u"a"_s});
        mistakes.resize(mistakes.size() + run % 3, {u"a"_s, u"b"_s});
        mistakes.resize(10);
        play(puzzle(3 + run / 6), mistakes, u"2016-03-07 %1:00"_s.arg(minuteOf(run)));
    }
    openResults();
    teacher.clickTile(puzzleTile);

    const QStringList sheets = printSheets(u"teacher_grid"_s);
    ASSERT_EQ(sheets.size(), 3);
    expectHeadAndFoot(sheets);
    // The header of the grid is repeated on each sheet.
    EXPECT_EQ(sheets.filter(u"Ergebnis vom:"_s).size(), 3);
    for (int run = 0; run < 70; ++run)
        EXPECT_EQ(sheets.join(u' ').count(u"07.03.2016 "_s + minuteOf(run)), 1) << run;
}

TEST_F(PrintingTest, TheDetailsHaveEveryLineOnce)
{
    std::vector<QStringList> mistakes;
    // The texts grow with each exercise, so that the longer ones wrap and the page breaks meet
    // entries of different heights.
    for (int exercise = 0; exercise < 12; ++exercise)
        mistakes.push_back({u"<i>Mama %1"_s.arg(exercise), u"Lama und Oma "_s.repeated(exercise + 1)});
    play(puzzle(12), mistakes);
    openResults();
    teacher.clickTile(puzzleTile);
    teacher.clickResult(0);

    const QStringList sheets = printSheets(u"teacher_details"_s);
    ASSERT_EQ(sheets.size(), 3);
    expectHeadAndFoot(sheets);
    QStringList body;
    for (const QString& sheet : sheets) {
        // Takes away the headline and the page number. A text with n line breaks has n + 1 lines,
        // so n - 1 remain.
        const QStringList lines =
            sheet.trimmed().split(u'\n').sliced(1).first(sheet.trimmed().count(u'\n') - 1);
        body << lines;
        const QStringList written = lines.filter(QRegularExpression(u"\\S"_s));
        const QString last = written.isEmpty() ? QString() : written.last().trimmed();
        EXPECT_FALSE(last.endsWith(u':')) << "a caption at the foot of a sheet: " << last.toStdString();
    }
    // Line breaks and spacing differ between paper and screen, so both sides are reduced to single
    // spaces.
    EXPECT_EQ(body.join(u' ').simplified(), teacher.detailLines().join(u' ').simplified());
}

TEST_F(PrintingTest, ALongNameLeavesTheGameInTheHeadline)
{
    tools->username = u"Maximiliane Schneider-Wohlgemuth"_s;
    openResults();
    teacher.clickTile(2);
    savePicture(u"teacher_long_name"_s);
    // If nothing was printed, value(0) gives an empty text and the check fails without a crash.
    EXPECT_THAT(printSheets(u"teacher_long_name"_s).value(0).simplified().toStdString(),
                testing::HasSubstr("Wohlgemuth“ im Spiel „Der fliegende Silbenteppich“"));
}

TEST_F(PrintingTest, ResultsThatCannotBeReadAreNotReplacedByTheLastOnes)
{
    play(puzzle(12), {{}});
    openResults();
    teacher.clickTile(puzzleTile);
    teacher.click(u"back"_s);
    // The grid has been read once by now. With its table renamed the next reading fails, and the
    // rows of the first must not be offered for printing.
    storage->dbconnection().execute("ALTER TABLE gameresult RENAME TO lost");
    teacher.clickTile(1);
    testing::MockFunction<bool(QPrinter&)> dialog;
    EXPECT_CALL(dialog, Call).Times(0);
    tools->schuelerauswertung()->print(dialog.AsStdFunction());
}

TEST_F(PrintingTest, OneLineTooManyGetsASheetOfItsOwnAndACaptionGoesWithItsLine)
{
    // The half line must not be used: two lines fit, the third goes to the next sheet.
    const QSizeF twoLinesAndAHalf(200, 2.5 * PrintTextArea::lineHeight);
    const auto sheets = [&](const QString& html) {
        PrintTextArea area(twoLinesAndAHalf, html);
        int count = 1;
        // The limit turns a division that never ends into a wrong count.
        for (; area.validNextPage() && count < 10; ++count)
            area.nextPage();
        return count;
    };
    EXPECT_EQ(sheets(u"a<br>b"_s), 1);
    EXPECT_EQ(sheets(u"a<br>b<br>c"_s), 2);
    EXPECT_EQ(sheets(u"a<br>b<br>c<br>d"_s), 2);
    // "B:" would still fit under "a", but it moves on to stay with "c", and "d" needs a third
    // sheet.
    EXPECT_EQ(sheets(u"a<br><b>B:</b><br>c<br>d"_s), 3);
    EXPECT_EQ(sheets(u"<b>A:</b><br><b>B:</b><br><b>C:</b>"_s), 2) << "a sheet of captions still ends";
}

TEST_F(PrintingTest, TheTilesAreNotPrintedAndAnEmptyGridIsOneSheet)
{
    int dialogs = 0;
    const auto cancel = [&](QPrinter& printer) {
        printer.setOutputFileName(temporaryPath(u"cancelled.pdf"_s));
        ++dialogs;
        return false;
    };
    openResults();
    tools->schuelerauswertung()->print(cancel);
    // While the tiles are on view there is nothing to print, so not even the dialog opens.
    EXPECT_EQ(dialogs, 0);

    teacher.clickTile(puzzleTile);
    tools->schuelerauswertung()->print(cancel);
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(QFile::exists(temporaryPath(u"cancelled.pdf"_s)));
    EXPECT_EQ(printSheets(u"teacher_empty"_s).size(), 1);
}

} // namespace
} // namespace tavin::test
