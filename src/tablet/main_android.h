#pragma once

#include "runtime/display/container.h"
#include "runtime/modules/module_loader.h"
#include "tablet/expansion_files.h"

namespace tavin {

class Tavin2ModulLadezustand_swc;

/// The tablet's first screen. It sees to it that the main expansion file is there, loads the starter,
/// and hands the stage over to it.
class Main_android final : public Container {
public:
    /// Sent on the starter once it has been placed.
    static constexpr std::string_view exstart = "exstart";
    /// A service that is silent for this long has failed. If it answers after all, the start goes on.
    static constexpr Duration patience = 30s;

    explicit Main_android(std::unique_ptr<ExpansionFiles> expansionFiles);

    /// The URL of `path` inside the expansion file "main" or "patch", or else in whichever holds it.
    QString getFileUrl(const QString& path, std::string_view obb = "main") const;

private:
    void queryStatus();
    void handleStatus(const ExpansionFiles::Status& status);
    void handleProgress(const ExpansionFiles::Progress& progress);
    void handleState(const ExpansionFiles::StateChange& change);
    void init();
    void go();

    void showTexts(const QString& upper, const QString& lower);
    void showFailure(const QString& upper, const QString& lower);
    void showDownloadFailure();
    void showStarterFailure();
    void awaitAnswer();

    std::unique_ptr<ExpansionFiles> expansionFiles_;
    std::shared_ptr<Tavin2ModulLadezustand_swc> preloader_;
    std::shared_ptr<DisplayObject> retryButton_;
    ModuleLoader loader_;
    Timer silence_;
    Timer startDelay_;
    Timer pinwheel_;
};

} // namespace tavin
