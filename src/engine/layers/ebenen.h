#pragma once

#include "engine/layers/leinwand_ebene.h"
#include "session/startable_module.h"

namespace tavin {

class DialogEbene final : public Ebene {
public:
    explicit DialogEbene(UiModul& ui);
};

class FensterEbene final : public Ebene {
public:
    explicit FensterEbene(UiModul& ui);
};

/// Keeps the master volume and the sidebar's volume button in step.
class HauptmenueEbene final : public Ebene {
public:
    explicit HauptmenueEbene(UiModul& ui);

    /// Sets the button to the lowest step that is at least as loud as the master volume.
    void lautstaerkeZeigen();
};

/// Its cover is the one that hides and blocks the canvas.
class MenueEbene final : public Ebene {
public:
    explicit MenueEbene(UiModul& ui);

    void seitenzaehlerEinblenden(int ist = 0, int von = 0);
    void seitenzaehlerAusblenden();
};

/// The seven layers, from top to bottom. They stay in the starter's display tree for the whole run.
struct Ebenen {
    Ebenen(const InsertChild& addChildAt, UiModul& ui);

    const std::shared_ptr<Ebene> ladezustand;
    const std::shared_ptr<DialogEbene> dialog;
    const std::shared_ptr<HauptmenueEbene> hauptmenue;
    const std::shared_ptr<Ebene> hilfe;
    const std::shared_ptr<FensterEbene> fenster;
    const std::shared_ptr<MenueEbene> menue;
    const std::shared_ptr<LeinwandEbene> leinwand;
};

} // namespace tavin
