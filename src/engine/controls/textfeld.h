#pragma once

#include "runtime/text/text_field.h"
#include "text/silbentext.h"

namespace tavin {

/// Shows a Silbentext in a text field, in the two syllable colours or in one plain colour.
///
/// Into an input field the pupil writes with a pen that is blue or red; moving the caret takes the pen's
/// colour from the text. On a touch device the on-screen keyboard serves such a field.
class Textfeld : public EventDispatcher {
public:
    enum class Stift { Blau, Rot };

    // Sent whenever the pen changes.
    static constexpr std::string_view klatschsilbenblau = "klatschsilbenblau";
    static constexpr std::string_view klatschsilbenrot = "klatschsilbenrot";

    /// Font, size and plain colour are taken from the field.
    explicit Textfeld(std::shared_ptr<TextField> anzeige);

    TextField& anzeige() const { return *anzeige_; }

    /// What the field holds now, read-only, with a toggle position wherever the colour changes.
    Silbentext silbentext() const;
    void setSilbentext(Silbentext text);
    /// Shows the text that was last set again, under the present settings.
    void aktualisieren();
    /// Empties the field. The text that was last set and the pen stay.
    void leeren() { anzeige_->setText({}); }

    /// Whether the syllable colours are shown. Off at first.
    bool klatschsilbierung() const { return klatschsilbierung_; }
    void setKlatschsilbierung(bool an);

    Stift klatschsilbenFarbe() const { return stift_; }
    /// Also colours the selection, even if the pen stays the same.
    void setKlatschsilbenFarbe(Stift stift);
    void klatschsilbenFarbeWechseln() { setKlatschsilbenFarbe(andererStift()); }

    // These three take effect when a text is next shown.
    std::uint32_t textFarbeUnsilbiert() const { return format_.color; }
    void setTextFarbeUnsilbiert(std::uint32_t farbe) { format_.color = farbe; }
    double textGroesse() const { return format_.size; }
    void setTextGroesse(double groesse) { format_.size = groesse; }
    /// A text that is too long for the field is set smaller than textGroesse() until it fits.
    void setEinpassen(bool einpassen) { einpassen_ = einpassen; }

    /// From now on only the on-screen keyboard writes into the field; a click on the field calls it up.
    void activateSoftInput();

private:
    struct Bereich {
        int anfang;
        int ende;
    };

    bool imSchreibmodus() const;
    Stift andererStift() const { return stift_ == Stift::Blau ? Stift::Rot : Stift::Blau; }
    void stiftNehmen(Stift stift);
    void stiftVonZeichen(int index);
    void stiftVomCursor();
    void mitStiftFaerben(Bereich bereich);
    void zeigen(TextFormat format);

    void tasteLosgelassen(const KeyEvent& taste);
    void eingabeVormerken(const TextEvent& eingabe);
    void eingabeFaerben();
    void tastaturRufen();

    std::shared_ptr<TextField> anzeige_;
    TextFormat format_; ///< With the plain colour.
    Silbentext text_;
    Stift stift_ = Stift::Blau;
    bool klatschsilbierung_ = false;
    bool einpassen_ = false;
    bool softInput_ = false;
    std::optional<Bereich> eingabe_; ///< Where typed text is about to go in.
};

} // namespace tavin
