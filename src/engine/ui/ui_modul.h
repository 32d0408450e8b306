#pragma once

#include "engine/canvas/leinwand_manager.h"
#include "engine/dialog/dialog_manager.h"
#include "engine/layers/ebenen.h"
#include "engine/layers/ebenen_manager.h"
#include "engine/loading/gruppen_lader.h"
#include "engine/ui/ui_modul_basis.h"
#include "engine/ui/vokabular.h"

namespace tavin {

class Tooltip;

/// Owns everything that the user interface consists of. It hears the buttons' long event names
/// (see namespace `ereignis`) whichever canvas is shown.
class UiModul : public UiModulBasis {
public:
    // Sent when klatschsilbierung() changes.
    static constexpr std::string_view klatschsilbierungAn = "ksg.an";
    static constexpr std::string_view klatschsilbierungAus = "ksg.au";

    UiModul();

    Ladergruppen& lader() { return lader_; }
    const std::shared_ptr<Vokabular>& vokabular() const { return vokabular_; }

    /// Whether dialog texts are shown in the syllable colours. Off at first.
    bool klatschsilbierung() const { return klatschsilbierung_; }
    void setKlatschsilbierung(bool an);

    // These exist from init() on.
    Tooltip& tooltip() const { return *tooltip_; }
    Ebenen& ebenen() const { return *ebenen_; }
    EbenenManager& ladezustandManager() const { return *ladezustand_; }
    DialogManager& dialogManager() const { return *dialog_; }
    EbenenManager& hauptmenueManager() const { return *hauptmenue_; }
    EbenenManager& menueManager() const { return *menue_; }
    LeinwandManager& leinwandManager() const { return *leinwand_; }

protected:
    void initEbenen(const InsertChild& addChildAt, const std::shared_ptr<Clip>& ladezustand) final;
    /// Puts the design's frames, pictures and sounds into place.
    virtual void initDesign(const std::shared_ptr<Clip>& /*ladezustand*/) {}

private:
    void tonAnhaengen(Ebene& ebene, std::string_view ereignis, std::string_view ton);

    Ladergruppen lader_;
    std::shared_ptr<Vokabular> vokabular_ = std::make_shared<Vokabular>();
    bool klatschsilbierung_ = false;

    std::shared_ptr<Tooltip> tooltip_;
    std::unique_ptr<Ebenen> ebenen_;
    std::unique_ptr<EbenenManager> ladezustand_;
    std::unique_ptr<DialogManager> dialog_;
    std::unique_ptr<EbenenManager> hauptmenue_;
    std::unique_ptr<EbenenManager> menue_;
    std::unique_ptr<LeinwandManager> leinwand_;
};

} // namespace tavin
