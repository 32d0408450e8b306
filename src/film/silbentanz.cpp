/*
 * Animates a few two-syllable words, each for 150 frames. showFrame() works out the word and the
 * step within it from the frame number alone, and has build() replace the display objects when the
 * word changes. Positions, arcs and the picture's alpha are computed afresh for each frame, so
 * they do not depend on the frame shown before.
 */
#include "runtime/display/clip.h"
#include "runtime/display/emoji.h"
#include "runtime/display/shape.h"
#include "runtime/modules/module.h"
#include "runtime/text/text_field.h"
#include "text/farben.h"

#include <QEasingCurve>

#include <cmath>

namespace tavin {

namespace {

struct Word {
    QStringView first;
    QStringView second;
    QStringView picture;
};

constexpr Word words[] = {{u"Ha", u"se", u"🐰"}, {u"Blu", u"me", u"🌼"}, {u"Son", u"ne", u"🌞"}};
constexpr int framesPerWord = 150;
constexpr QPointF meetingPoint{320, 150};

/// How far a movement from frame `begin` to frame `end` has got, from 0 to 1.
double progress(int frame, int begin, int end)
{
    // valueForProgress() clamps its argument, so a step before `begin` gives 0 and one after `end`
    // gives 1.
    return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(double(frame - begin) / (end - begin));
}

/// The players' clip, 640 by 400 points: syllables hop together, get their arcs, and show their word.
class Silbentanz final : public Clip {
public:
    Silbentanz()
    {
        setTotalFrames(static_cast<int>(std::size(words)) * framesPerWord);
        showFrame(1);
    }

private:
    void showFrame(int frame) override
    {
        // Frames count from 1: frame 150 is still the first word at step 149, and frame 151 is the
        // second word at step 0.
        const Word& word = words[(frame - 1) / framesPerWord];
        const int step = (frame - 1) % framesPerWord;
        // The first call always builds, because shown_ is null then; the lines below need the
        // objects that build() creates.
        if (&word != shown_)
            build(word);

        // At step 40 the curve stands at 0.875, which leaves a gap of 17.5. The hop is capped by
        // the gap, so the syllables come to rest as they meet at step 70.
        const double gap = 140 * (1 - progress(step, 10, 70));
        const double hop = std::min(gap, 24.0) * std::abs(std::sin(step / 5.0));
        // The seam is shifted by half the difference in width, so that the pair as a whole is
        // centred on the meeting point.
        const double seam = meetingPoint.x() + (first_->width() - second_->width()) / 2;
        first_->setPosition(seam - first_->width() + TextField::gutter - gap, meetingPoint.y() - hop);
        second_->setPosition(seam - TextField::gutter + gap, meetingPoint.y() - hop);

        arcs_->graphics().clear();
        drawArc(*first_, Farben::KLATSCHSILBENBLAU, progress(step, 70, 90));
        drawArc(*second_, Farben::KLATSCHSILBENROT, progress(step, 90, 110));
        picture_->setAlpha(progress(step, 105, 125));
    }

    void build(const Word& word)
    {
        shown_ = &word;
        removeAllChildren();
        first_ = add<TextField>("first", word.first.toString(), TextFormat{96, Farben::KLATSCHSILBENBLAU});
        second_ = add<TextField>("second", word.second.toString(), TextFormat{96, Farben::KLATSCHSILBENROT});
        arcs_ = add<Shape>("arcs");
        picture_ = add<Emoji>("picture", word.picture.toString(), 80);
        picture_->setPosition(meetingPoint - picture_->localBounds().center() - QPointF(0, 56));
    }

    void drawArc(const TextField& syllable, std::uint32_t colour, double share)
    {
        if (share <= 0)
            return;
        const QRectF box(syllable.x() + 6, syllable.bounds().bottom() - 34, syllable.width() - 12, 64);
        QPainterPath arc;
        // Qt counts angles counter-clockwise, so the arc starts at the left and runs through the
        // bottom to the right; a share of 0.5 ends at the lowest point.
        arc.arcMoveTo(box, 180);
        arc.arcTo(box, 180, 180 * share);
        arcs_->graphics().drawPath(arc, Qt::NoBrush, QPen(rgb(colour), 6, Qt::SolidLine, Qt::RoundCap));
    }

    const Word* shown_ = nullptr;
    std::shared_ptr<TextField> first_;
    std::shared_ptr<TextField> second_;
    std::shared_ptr<Shape> arcs_;
    std::shared_ptr<Emoji> picture_;
};

} // namespace

} // namespace tavin

TAVIN_MODULE(tavin::makeMainObject<tavin::Silbentanz>)
