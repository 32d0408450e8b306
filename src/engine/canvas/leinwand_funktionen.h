#pragma once

#include "runtime/modules/class_registry.h"
#include "text/silbentext.h"
#include "vocabulary/tabellen.h"

namespace tavin {

class DisplayObject;
class SoundArrayChannel;
class UiModul;

/// The function table: all that a canvas can ask of the UI. Canvases do not call it themselves, but
/// through Leinwand and its proxies, which test each call first. The entries' names are fixed.
class LeinwandFunktionen : public Object {
public:
    explicit LeinwandFunktionen(UiModul& ui) : ui_(ui) {}

    static bool hatEintrag(std::string_view name);

    // The cover over the canvas and the menu bar.
    void av();
    void de(double alpha = 0, std::uint32_t farbe = 0);

    // The evaluation symbol's picture and its sounds: wrong, correction, right.
    ClassRegistry::Factory aweSyBi() const;
    std::shared_ptr<Sound> aweSyTnFa() const;
    std::shared_ptr<Sound> aweSyTnKr() const;
    std::shared_ptr<Sound> aweSyTnRi() const;

    // Copies of the syllable table and the word table.
    Silbentabelle dbKsKorvel() const;
    Worttabelle dbWsKorvel() const;

    // Refilling the dialog, showing it, and whether the explanation is due.
    void dlAa(const QString& text, const Positionen& klatschsilben, const SoundList& ton, bool ok,
              bool schliessen, const std::string& sprecher, bool hilfe, int groesse);
    void dlEbl(const QString& text, const Positionen& klatschsilben, const SoundList& ton, bool ok,
               bool schliessen, const std::string& sprecher, bool hilfe, int groesse);
    bool dlEkBmEblAzg() const;

    // The canvas has ended, or has finished its init().
    void en();
    void iniEn();

    // Hiding and showing a window.
    void winAbl();
    void winEbl(std::shared_ptr<DisplayObject> inhalt);

    QString kvZuDn(QStringView text) const;

    // Whether a button of the menu bar will show, by its short name, and the page counter.
    bool mnDtNaGetBmEblAzg(std::string_view kurzname) const;
    void mnDtNaSetBmEblAzg(std::string_view kurzname, bool anzeigen);
    void sz(int ist, int von);

    // Playing sounds, and the effective volume and pan.
    std::shared_ptr<SoundArrayChannel> tnAp(SoundList sounds, std::string_view gruppe, double lautstaerke = 1,
                                            double panorama = 0);
    double tnLs(double wert, std::string_view gruppe) const;
    double tnPa(double wert, std::string_view gruppe) const;

    /// Whether this is the canvas layer's current content.
    bool wiAkVmUiVa(const DisplayObject& leinwand) const;

private:
    UiModul& ui_;
};

} // namespace tavin
