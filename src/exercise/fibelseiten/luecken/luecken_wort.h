#pragma once

#include "exercise/leinwand/zyra_aufgabe.h"
#include "runtime/display/shape.h"

namespace tavin {

class Lueckenseite;

/// One word card together with the gap that its word was taken from. A gap is named by its own card:
/// a card is right when its hitPlatzhalter() is itself.
///
/// The child drags the card into a gap. A card that is only clicked, or let go anywhere else, returns to its
/// start and is selected, and a click on a free gap then puts it there.
class LueckenWort : public ZyraAufgabe {
public:
    /// Cuts the card from the page at the gap mark `lueck`, and puts the gap's placeholder on the page.
    /// The page must outlive every call on the card.
    LueckenWort(Leinwand& leinwand, Lueckenseite& seite, const DisplayObject& lueck, QString wort);

    /// The card that waits for a click on a gap. There is at most one in the whole program.
    static LueckenWort* selectedWort();

    /// Moves the card to where it waits beside the text.
    void setStart(QPointF start);
    /// The gap in the page's coordinates. The card has its size.
    QRectF luecke() const { return luecke_; }
    /// The name of the gap mark.
    const QString& lueckname() const { return lueckname_; }
    /// The gap that the card sits in or is held over.
    LueckenWort* hitPlatzhalter() const { return hitPlatzhalter_.get(); }
    bool wirdGezogen() const { return picked_.has_value(); }
    /// The word that stood in this card's gap at the check number `n`, from 0.
    QString getFehlwort(int n) const { return fehlworte_.value(n, wort_); }

    bool istFormalRichtig() const override { return hitPlatzhalter() != nullptr; }
    bool istRichtig() const override { return hitPlatzhalter() == this; }
    void resetFalsche() override;
    void korrigiereFalsche() override;
    QString getExerciseText() const override { return wort_; }
    QString getSolutionText() const override { return wort_; }
    /// Describes the whole page, so that moving any card counts as a change.
    QString aktuelleEingabe() const override;
    void speichereFehlversuch() override;
    /// At the card's own gap, so that each gap shows whether its word stands in it.
    void plaziereAuswertungssymbol() override;

private:
    /// The values are the colours.
    enum class Rand : std::uint32_t {
        normal = 0x000000,
        hervorgehoben = 0xFFFF00,
        gesperrt = 0xDDDDDD,
        gewaehlt = 0xFF00FF,
    };

    void startDragWort(const PointerEvent& druck);
    void dropTest();
    void stopDragWort(const PointerEvent& ende);

    /// Makes `wort` the selected card; null ends the selection.
    void waehlen(LueckenWort* wort);
    /// The selected card, if it may be put into this card's gap.
    LueckenWort* anwaerter() const;
    void clickDrop();

    void belegen(LueckenWort& luecke);
    void einrasten();
    void lueckeVerlassen();
    void zumStart();

    void highlighting(Rand rand);
    void drawPlatzhalter(bool highlight);

    Lueckenseite& seite_;
    QString wort_;
    QString lueckname_;
    QRectF luecke_;
    std::shared_ptr<Container> platzhalter_;
    std::shared_ptr<Shape> rand_;
    QPointF start_;
    std::optional<QPointF> picked_; ///< Where on the stage the drag began.
    Watch<LueckenWort> hitPlatzhalter_;
    bool usedAsPlatzhalter_ = false;
    QStringList fehlworte_;
};

} // namespace tavin
