#pragma once

#include "engine/canvas/ereignisse.h"
#include "engine/canvas/proxies.h"
#include "session/launch_parameters.h"

namespace tavin {

struct Vokabular;

/// Base of everything that fills the screen: the start page, the page menus and every game.
///
/// A canvas is made once and shown any number of times. Each showing calls init(), waits for
/// initBeendet(), fades the canvas in, runs `preerklfunc`, shows the explanation if it is due, and
/// calls start(). The canvas hears the events of namespace `ereignis` on itself.
///
/// It reaches the UI only through the functions and proxies below, and only from init() on, for as
/// long as it is the current canvas. At other times a call is dropped with a trace entry.
class Leinwand : public Modul {
public:
    Leinwand();
    ~Leinwand() override;

    /// An override must call initBeendet(), at once or within ten seconds. If it does not, or if it
    /// throws, the showing ends with a message to the child.
    virtual void init(const LaunchParameters& parameter);
    /// The child may begin.
    virtual void start() {}

    /// Runs before the explanation, if set. The showing waits for ereignis::preerklfuncBeendet.
    std::function<void()> preerklfunc;

    void initBeendet();
    /// Leaves the canvas for wherever it was launched from.
    void ende();
    /// Lays a cover over the canvas and the menu bar, which takes all clicks whatever its alpha.
    void deaktivieren(double alpha = 0, std::uint32_t farbe = 0);
    /// Takes that cover away.
    void aktivieren();
    /// Shows "ist/von" in the menu bar.
    void seitenzaehler(int ist, int von);
    QString konvertiereZuDateiname(QStringView text) const;
    /// Whether this is the current canvas. Being covered does not change that.
    bool wirdAktivVomUserinterfaceVerarbeitet() const;

    DatenbankProxy& datenbank() { return datenbank_; }
    DialogProxy* dialog() final { return &dialog_; }
    FensterProxy& fenster() { return fenster_; }
    MenueProxy& menue() { return menue_; }
    TonProxy& ton() { return ton_; }

    /// The tables themselves, without a copy and without a check. Empty until the UI module is made.
    static const Worttabelle& wortschatz();
    static const Silbentabelle& klatschsilben();
    static void setVokabular(std::shared_ptr<const Vokabular> vokabular);

    /// Takes the function table from the canvas manager. Only the first one counts.
    void uiLwFn(LeinwandFunktionen& tabelle);
    LeinwandFunktionen* uiLwFnIt() const final;
    bool uiLwFnCkIt(std::string_view eintrag, std::string_view innererName = {}) const override;

private:
    void fehlerMelden(QStringView grund, std::string_view funktion) const;

    DatenbankProxy datenbank_{*this};
    DialogProxy dialog_{*this};
    FensterProxy fenster_{*this};
    MenueProxy menue_{*this};
    TonProxy ton_{*this};
    Watch<LeinwandFunktionen> tabelle_;
};

} // namespace tavin
