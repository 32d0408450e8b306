/*
 * Pins down the messages with which checkChapter() rejects a chapter file. The fixture writes JSON
 * to a temporary file, runs the check and returns the message without the file's name, or an empty
 * string if nothing was thrown. Faults of a page are planted on the second of two pages, so the
 * message must also count pages rightly.
 */
#include "chapters/book/chapter_check.h"

#include "support/stage_test.h"

#include <QFile>

namespace tavin {
namespace {

class ChapterCheckTest : public test::StageTest {
protected:
    /// What the check says of a file with this content, less the file's name.
    QString faultOf(const QString& content)
    {
        // Each call uses the same name. WriteOnly empties the file first, so nothing is left of
        // the case before.
        QFile file(temporaryPath(u"07.json"_s));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
        // Writes out what is still buffered before checkChapter() opens the file by its name.
        file.close();
        try {
            checkChapter(file.fileName());
        } catch (const ChapterError& error) {
            const QString text = QString::fromUtf8(error.what());
            EXPECT_TRUE(text.startsWith(file.fileName() + u": "_s)) << error.what();
            // The 2 skips the colon and the blank after the name.
            return text.mid(file.fileName().size() + 2);
        }
        return {};
    }

    QString faultOfSecondPage(const QString& lines, const QString& item)
    {
        // %1 takes the lines and %2 the items. The first page gets one short line and no items, so
        // that a fault can only come from the second.
        const QString page = uR"({"lines": [%1], "scene": {"backdrop": "wiese", "items": [%2]}})"_s;
        return faultOf(uR"({"pages": [%1, %2]})"_s.arg(page.arg(uR"("Mu")"_s, u""_s), page.arg(lines, item)));
    }
};

TEST_F(ChapterCheckTest, NamesWhatIsWrongWithTheFile)
{
    EXPECT_TRUE(faultOf(u"{\n\"pages\": [\n{]}"_s).startsWith(u"line 3: "));
    EXPECT_EQ(faultOf(u"{}"_s), uR"(a chapter needs 1 to 6 "pages")"_s);
    EXPECT_EQ(faultOf(uR"({"pages": [{"lines": ["Mu"]}]})"_s),
              u"page 1: the scene is missing or not in { }"_s);
    EXPECT_THROW(checkChapter(temporaryPath(u"none.json"_s)), ChapterError);
}

TEST_F(ChapterCheckTest, NamesThePageAndWhatIsWrongWithIt)
{
    const QString mu = uR"("Mu")"_s;
    // Cases about items use the valid line "Mu", and those about lines have no item, so each page
    // holds one fault. An empty syllable is reported with its marks, a word for a card without
    // them.
    const struct {
        QString lines;
        QString item;
        QString fault;
    } cases[] = {
        {{}, {}, uR"(the page has no "lines")"_s},
        {uR"("Mu", 5)"_s, {}, u"line 2 has no text"_s},
        {uR"("O··ma")"_s, {}, uR"("O··ma" has an empty syllable)"_s},
        {QStringList(9, mu).join(u','), {}, u"the text does not fit: 9 lines are too many"_s},
        {uR"("Mu", "%1")"_s.arg(u"Ma·ma "_s.repeated(10)),
         {},
         u"the text does not fit: line 2 is too long"_s},
        {uR"("[Som·mer·son·nen·schein]")"_s,
         {},
         uR"(the text does not fit: "Sommersonnenschein" is too long for a word card)"_s},
        {uR"("[Äs·te]")"_s, {}, uR"("Äste" is too tall for a word card)"_s},
        {mu, uR"({"art": "tiere/kuh"})"_s, uR"(an item needs "at": [x, y])"_s},
        {mu, uR"({"at": [1, 2]})"_s, uR"(an item needs either "art" or "emoji")"_s},
        {mu, uR"({"art": "tiere/kuh", "at": [1, 2], "flipp": true})"_s,
         uR"(an item has the unknown key "flipp")"_s},
        {mu, uR"({"art": "tiere/kuh", "at": [1, 2], "scale": "2"})"_s, uR"("scale" must be a number)"_s},
        {mu, uR"({"art": "tiere/yeti", "at": [1, 2]})"_s,
         u"the picture art/chapters/tiere/yeti.svg is missing or damaged"_s},
    };
    for (const auto& [lines, item, fault] : cases)
        EXPECT_EQ(faultOfSecondPage(lines, item), u"page 2: "_s + fault);

    // The counterpart: nearly the same item, with its key and picture spelt rightly, raises no
    // fault. So the cases above do not fail because of the frame they share.
    EXPECT_EQ(faultOfSecondPage(mu, uR"({"art": "tiere/kuh", "at": [1, 2], "flip": true})"_s), QString());
}

} // namespace
} // namespace tavin
