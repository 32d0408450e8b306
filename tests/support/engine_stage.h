#pragma once

#include "engine/canvas/leinwand.h"
#include "engine/controls/symbole.h"
#include "engine/ui/ui_design.h"
#include "session/starter_basis.h"
#include "support/test_stage.h"

namespace tavin::test {

/// The engine without the main UI module: a starter, the design's layers and frames, and both
/// speakers. Canvas modules come from modulesFolder(). Link tavin_engine and depend on `voices`.
class EngineOnStage {
public:
    explicit EngineOnStage(TestStage& testStage) : stage_(testStage)
    {
        const auto starter = stage().add<StarterBasis>("starter");
        starter->getFileUrl = [](const QString& path, std::string_view) {
            return path == u"modul/leinwand" ? modulesFolder() : u"app:/"_s + path;
        };
        const auto insert = [&starter = *starter](auto object, int index) {
            starter.addChildAt(object, index);
        };
        ui_->init(*starter, insert, std::make_shared<Clip>());
        ui_->setKlatschsilbierung(true);
        SprecherRegister& sprecher = ui_->dialogManager().sprecher;
        sprecher.registrieren("Ben", classRegistry().create<Sprecherbild>(symbol::sprecherBen));
        sprecher.registrieren("Sil", classRegistry().create<Sprecherbild>(symbol::sprecherSil));
    }

    UiModul& ui() const { return *ui_; }
    LeinwandManager& leinwandManager() const { return ui_->leinwandManager(); }

    /// Shows a canvas without its explanation, and waits until it has been started.
    void show(std::shared_ptr<DisplayObject> leinwand, LaunchParameters parameter = {})
    {
        LeinwandManager& manager = leinwandManager();
        manager.zuruecksetzen();
        manager.instanz = std::move(leinwand);
        manager.initParameter = std::move(parameter);
        manager.dialog.erklaerung.beimEinblendenAnzeigen = false;
        manager.einblenden();
        if (!stage_.waitUntil([&manager] { return !manager.blendetEin(); }))
            throw std::runtime_error("The canvas was never started");
    }

    /// Waits until a dialog has faded in and takes clicks.
    [[nodiscard]] bool waitForDialog()
    {
        return stage_.waitUntil(
            [this] { return ui_->dialogManager().istOffen() && ui_->ebenen().dialog->istAktiv(); });
    }

private:
    TestStage& stage_;
    std::shared_ptr<UiDesign> ui_ = std::make_shared<UiDesign>();
};

} // namespace tavin::test
