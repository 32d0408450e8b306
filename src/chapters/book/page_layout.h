#pragma once

#include "chapters/book/chapter.h"

#include <QPainterPath>
#include <QRectF>

#include <optional>

namespace tavin {

/// A box over a word that may become a gap.
///
/// Blanking the box hides the whole word and no other ink. It is taller than the word on purpose: the word
/// card is 2/15 lower, stands 23/120 of the box's height below `origin`, and has the word in its middle.
struct GapMark {
    QRectF box;
    /// On the left edge, between the baseline and the descenders' ends.
    QPointF origin;
    QString word;
};

/// A page of the primer: the picture on top, below it the text in the largest type that fits.
/// The sheets, the covers and the gap marks all come from this one layout, and so always agree.
/// All coordinates are the sheet's, which begins at (0, 0).
class PageLayout {
public:
    static constexpr QSizeF sheetSize{520, 600};

    explicit PageLayout(const ChapterPage& page);

    /// Each call makes a new display object, sharp at any scale.
    std::shared_ptr<Container> makeSheetWithText() const;
    std::shared_ptr<Container> makeSheetWithoutText() const;

    /// One for each syllable, in reading order. It hides that syllable's ink and no other.
    const std::vector<QRectF>& covers() const { return covers_; }
    /// In reading order.
    const std::vector<GapMark>& gapMarks() const { return gapMarks_; }

    /// Why the text cannot be printed well, if so. It is laid out all the same.
    const std::optional<QString>& misfit() const { return misfit_; }

private:
    struct Ink {
        QPainterPath outline;
        bool isBlue = true;
    };

    Scene scene_;
    std::vector<Ink> inks_;
    std::vector<QRectF> covers_;
    std::vector<GapMark> gapMarks_;
    std::optional<QString> misfit_;
};

} // namespace tavin
