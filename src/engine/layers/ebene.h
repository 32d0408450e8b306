#pragma once

#include "runtime/display/container.h"

namespace tavin {

class GruppenLader;
class UiModul;

/// One of the UI's display layers. It holds one module, fades it in and out, can lay a cover over
/// itself and all layers below, and passes on the events that its module announces: first on
/// itself, then as "<layer>.<event>" on the canvas layer and on the canvas manager.
///
/// A fade of no time sends its event before it returns. Any other ends with the next tween of the
/// UI module, whichever that is. A new fade of the same thing drops the earlier one and its event.
class Ebene : public Container {
public:
    static constexpr std::string_view einblendenBeendet = "eblEn";
    static constexpr std::string_view ausblendenBeendet = "ablEn";
    static constexpr std::string_view blendeReinBeendet = "sblReinBeendet";
    static constexpr std::string_view blendeRausBeendet = "sblRausBeendet";
    static constexpr std::string_view blendeBeendet = "blendeBeendet";

    /// What becomes of the cover after its fade. One that stays blocks the pointer even when clear.
    enum class Danach { Aktivieren, Stehenlassen };

    /// The layer is empty and hidden. Without a loader it only takes content that is handed to it.
    Ebene(std::string_view name, UiModul& ui, GruppenLader* lader = nullptr);

    /// The content that was set last, also after leeren().
    const std::shared_ptr<DisplayObject>& aktuell() const { return aktuell_; }
    template <class T>
    T* aktuellAls() const
    {
        return dynamic_cast<T*>(aktuell_.get());
    }
    virtual void setInhalt(std::shared_ptr<DisplayObject> inhalt);
    virtual void leeren();

    void einblenden(double sekunden = 0);
    void ausblenden(double sekunden = 0);
    /// Whether the content shows, or is fading.
    bool istEingeblendet() const { return halter_->isVisible(); }

    /// Lays the cover, which takes all pointer input whatever its alpha.
    void deaktivieren(double alpha = 0, std::uint32_t farbe = 0);
    /// Takes the cover away.
    void aktivieren();
    bool istAktiv() const { return !abdeckung_->isVisible(); }
    void blendeRein(double sekunden = 0, Danach danach = Danach::Aktivieren, std::uint32_t farbe = 0);
    void blendeRaus(double sekunden = 0, Danach danach = Danach::Aktivieren, std::uint32_t farbe = 0);

    /// A ContractError if the layer has none.
    GruppenLader& lader() const;
    /// The layer sends GruppenLader::istGeladen(name) or istGescheitert(name), as its loader does.
    void laden(std::string_view name, std::string_view klassenName = {});

protected:
    UiModul& ui() const { return ui_; }

private:
    void weiterleiten(EventDispatcher& modul, const std::string& ereignis);
    void blende(DisplayObject& ziel, double alpha, double sekunden, std::function<void()> fertig);
    void abdeckungBlenden(double alpha, double sekunden, Danach danach, std::string_view meldung);
    void blendeMelden() { dispatch(blendeBeendet); }
    void ladenMelden(const Event& antwort) { dispatch(antwort.type()); }

    UiModul& ui_;
    GruppenLader* lader_;
    std::shared_ptr<DisplayObject> aktuell_;
    std::shared_ptr<Container> halter_ = add<Container>("halter");
    std::shared_ptr<Container> abdeckung_ = add<Container>("abdeckung");
};

} // namespace tavin
