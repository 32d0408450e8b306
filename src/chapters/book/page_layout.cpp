#include "chapters/book/page_layout.h"

#include "chapters/book/set_line.h"
#include "runtime/display/container.h"
#include "runtime/display/shape.h"
#include "text/farben.h"

#include <QTransform>

#include <algorithm>

namespace tavin {
namespace {

constexpr std::uint32_t paperColour = 0xFFFDF6;
constexpr QRectF pictureArea{{10, 12}, Scene::size};
constexpr double pictureRadius = 16;
/// It ends above the menu bar.
constexpr QRectF textArea{16, 260, 488, 284};

constexpr double smallestType = 20;
constexpr double largestType = 56;
/// Word cards wait beside the sheet, 40 points below one another, in a margin 136 points wide.
constexpr double largestGapType = 27;
constexpr double widestGap = 136;

// Distances, in type sizes.
constexpr double linePitch = 1.66;
constexpr double aboveBaseline = 1.0;
constexpr double belowBaseline = 0.5;
/// A gap mark reaches from just below the descenders of the line above to just below its own.
constexpr double gapBelowBaseline = 0.26;
constexpr double gapOriginBelowBaseline = 0.1;
/// The word card that is cut from such a mark has no room for the dots of a capital umlaut.
constexpr double tallestGap = 0.85;

double blockHeight(std::size_t lineCount)
{
    return static_cast<double>(lineCount - 1) * linePitch + aboveBaseline + belowBaseline;
}

/// The largest type that meets every limit so far, and what set that limit.
struct TypeSize {
    double points = largestType;
    QString reason;

    void limit(double to, const QString& why)
    {
        if (to < points)
            *this = {to, why};
    }
};

TypeSize chooseTypeSize(const std::vector<SetLine>& lines)
{
    TypeSize size;
    size.limit(textArea.height() / blockHeight(lines.size()), u"%1 lines are too many"_s.arg(lines.size()));
    for (int number = 1; const SetLine& line : lines) {
        size.limit(textArea.width() / line.width, u"line %1 is too long"_s.arg(number++));
        for (const SetLine::Gap& gap : line.gaps) {
            size.limit(std::min(largestGapType, widestGap / (gap.span.right - gap.span.left)),
                       u"\"%1\" is too long for a word card"_s.arg(gap.word));
        }
    }
    return size;
}

QRectF box(const SetLine::Span& span, double top, double bottom)
{
    return {QPointF(span.left, top), QPointF(span.right, bottom)};
}

/// It is as large as the paper, also where a figure reaches beyond the scene and is cut off.
class Sheet : public Container {
public:
    QRectF localBounds() const override { return {{}, PageLayout::sheetSize}; }

protected:
    QRectF paintBounds() const override { return localBounds(); }
};

/// Paper that lies over the picture's edge and rounds its corners.
std::shared_ptr<Shape> makeMount()
{
    QPainterPath mount;
    mount.addRect(pictureArea.adjusted(-3, -3, 3, 3));
    mount.addRoundedRect(pictureArea.adjusted(1, 1, -1, -1), pictureRadius, pictureRadius);
    auto shape = std::make_shared<Shape>();
    shape->graphics().drawPath(mount, rgb(paperColour));
    return shape;
}

} // namespace

PageLayout::PageLayout(const ChapterPage& page) : scene_(page.scene)
{
    std::vector<SetLine> lines;
    std::ranges::transform(page.lines, std::back_inserter(lines), setLine);
    if (lines.empty())
        return;

    const TypeSize size = chooseTypeSize(lines);
    if (size.points < smallestType)
        misfit_ = u"the text does not fit: "_s + size.reason;

    // The lines begin below one another, and their block stands in the middle of the text area.
    const double width = std::ranges::max_element(lines, {}, &SetLine::width)->width;
    QTransform toSheet = QTransform::fromTranslate(textArea.center().x(), textArea.center().y());
    toSheet.scale(size.points, size.points)
        .translate(-width / 2, aboveBaseline - blockHeight(lines.size()) / 2);

    for (const SetLine& line : lines) {
        for (const SetLine::Syllable& syllable : line.syllables) {
            inks_.push_back({toSheet.map(syllable.ink), syllable.isBlue});
            covers_.push_back(toSheet.mapRect(box(syllable.span, belowBaseline - linePitch, belowBaseline)));
        }
        for (const SetLine::Gap& gap : line.gaps) {
            const QRectF mark = box(gap.span, gapBelowBaseline - linePitch, gapBelowBaseline);
            const QPointF origin(gap.span.left, gapOriginBelowBaseline);
            gapMarks_.push_back({toSheet.mapRect(mark), toSheet.map(origin), gap.word});
            if (gap.ascent > tallestGap)
                misfit_ = u"\"%1\" is too tall for a word card"_s.arg(gap.word);
        }
        toSheet.translate(0, linePitch);
    }
}

std::shared_ptr<Container> PageLayout::makeSheetWithoutText() const
{
    auto sheet = std::make_shared<Sheet>();
    sheet->graphics().drawRect(QRectF({}, sheetSize), rgb(paperColour));
    const auto picture = makeScenePicture(scene_);
    picture->setPosition(pictureArea.topLeft());
    sheet->addChild(picture);
    sheet->addChild(makeMount());
    return sheet;
}

std::shared_ptr<Container> PageLayout::makeSheetWithText() const
{
    auto sheet = makeSheetWithoutText();
    Graphics& text = sheet->add<Shape>("text")->graphics();
    for (const Ink& ink : inks_)
        text.drawPath(ink.outline, rgb(ink.isBlue ? Farben::KLATSCHSILBENBLAU : Farben::KLATSCHSILBENROT));
    return sheet;
}

} // namespace tavin
