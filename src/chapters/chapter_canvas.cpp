/*
 * Supplies a chapter's pages to the exercise base class as sheets with and without text, covers
 * and gap marks. The chapter is read once, in the constructor; erzeugeSeite lays out one page anew
 * at each call, and wortDefinitions takes the gap words from the same description. Both go through
 * the gaps in reading order.
 */
#include "chapters/chapter_canvas.h"

#include "chapters/book/page_layout.h"
#include "runtime/display/shape.h"
#include "session/tavin_session.h"

namespace tavin {
namespace {

UE_fibelseitenBase::Kapitel describe(const ChapterName& name)
{
    return {.doppelseite = QString::asprintf("%02d", name.number),
            .version = name.is2015 ? 2015 : 0,
            .istFoerderfibel = name.isFoerder};
}

QStringList gapWords(const ChapterPage& page)
{
    QStringList words;
    for (const PrintedLine& line : page.lines) {
        for (const MarkedWord& word : line) {
            if (word.isGap())
                words.append(word.gapText());
        }
    }
    return words;
}

} // namespace

ChapterCanvas::ChapterCanvas(const ChapterName& name)
    : UE_fibelseitenBase(describe(name)),
      chapter_(readChapter(TavinSession::getAppRootObb(chapterPath(name.number))))
{
}

std::optional<Seitenvorlage> ChapterCanvas::erzeugeSeite(char buchstabe) const
{
    const int index = buchstabe - 'A';
    // With three pages, 'C' is index 2 and 'D' gives nothing.
    if (index >= std::ssize(chapter_.pages))
        return std::nullopt;

    const PageLayout layout(chapter_.pages[index]);
    const Bildlage lage = Bildlage::von(version, buchstabe);
    const QPointF sheet(lage.x, 0);
    const auto page = std::make_shared<Clip>();
    for (int number = 1; const QRectF& cover : layout.covers())
        page->add<Shape>("a" + std::to_string(number++), cover, Qt::black)->setPosition(sheet);
    // The box is drawn relative to its origin and the shape is then set at that origin, so the two
    // cancel out, and the shape's own zero point lies on the word's left edge.
    for (int number = 1; const GapMark& mark : layout.gapMarks())
        page->add<Shape>("l" + std::to_string(number++), mark.box.translated(-mark.origin), Qt::black)
            ->setPosition(sheet + lage.versatz + mark.origin);
    return Seitenvorlage{
        .seite = page, .ohne = layout.makeSheetWithoutText(), .mit = layout.makeSheetWithText()};
}

UE_fibelseitenBase::WortDefinitions ChapterCanvas::wortDefinitions() const
{
    WortDefinitions definitions;
    int gapPage = 0;
    for (const ChapterPage& page : chapter_.pages) {
        const QStringList words = gapWords(page);
        for (int mark = 0; mark < words.size(); ++mark)
            definitions[wortschluessel(gapPage, mark)] = words[mark];
        // Pages without gaps are not counted: if the first has none and the second has two, the
        // second's words get page 0, marks 0 and 1.
        if (!words.isEmpty())
            ++gapPage;
    }
    return definitions;
}

} // namespace tavin
