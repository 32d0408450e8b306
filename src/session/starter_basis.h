#pragma once

#include "runtime/display/clip.h"

namespace tavin {

class ModuleLoader;

/// The root of everything shown, the holder of the values that all modules share, and their event channel.
class StarterBasis : public Clip {
public:
    // Events that others send and hear on instance().
    static constexpr std::string_view showsidebar = "showsidebar";
    static constexpr std::string_view hidesidebar = "hidesidebar";
    static constexpr std::string_view drucktasterTonAktivieren = "drucktaster.ton.aktivieren";
    static constexpr std::string_view drucktasterTonDeaktivieren = "drucktaster.ton.deaktivieren";

    struct Values {
        /// The edition year of the navigation in view, 2010 or 2015. The main UI sets it, and the
        /// word and syllable rows take their double page by it.
        int currentList_version = 0;
        /// The menu sets that are shown with the option "foerder" off and on.
        std::string standard_version = "standard";
        std::string foerder_version = "foerder";
        std::string altFramename_version = "standard";
        /// The lists of the results view.
        std::string allGamesNameSchuelerauswertung = "allGames";
        std::string allGamesNameSchuelerauswertung_foerder = "allGames";
        std::string allChaptersNameSchuelerauswertung = "allChapters";
        std::string allChaptersNameSchuelerauswertung_foerder = "allChapters";
        /// The program runs on a touch tablet.
        bool useSoftKeyboard = false;
        /// Silent mode: nothing is spoken and no jingle plays.
        bool noTon = false;
    };

    /// Becomes instance().
    StarterBasis();
    ~StarterBasis() override;

    /// The starter made last; null if there is none.
    static StarterBasis* instance();
    static Values& values();
    /// "tabletapp" offers the 2015 edition and, with the option "foerder", the older standard edition.
    /// Any other name changes nothing.
    static void configsetup(std::string_view setup);

    static bool useSoftKeyboard() { return values().useSoftKeyboard; }
    /// Switching it off while on the stage also ends the stage's scaling.
    void setUseSoftKeyboard(bool use);

    static std::string getAllGamesNameSchuelerauswertung(bool isFoerder);
    static std::string getAllChaptersNameSchuelerauswertung(bool isFoerder);

    /// Stops the clip at the frame labelled for the editions on offer, or else at frame 1.
    static void gotoAltFramenameVersionIfExists(Clip& clip);
    static void gotoOptmenueFramenameVersionIfExists(Clip& clip);

    /// Frames the 800 x 600 area, loads the module "modul/aui/<ui>" behind `ladezustand`,
    /// and then leaves the screen to it.
    void start(std::string_view ui, std::uint32_t rahmenfarbe = 0);

    /// The URL of a path inside an expansion file ("main" or "patch"). Only the tablet loader sets it.
    std::function<QString(const QString& path, std::string_view obb)> getFileUrl;
    /// The loading clip, whose frames 1 to 101 stand for 0 to 100 %. Set it before start().
    std::shared_ptr<Clip> ladezustand;

protected:
    enum class Broken { Module, Database };

    /// The UI module will not run because of `file`. The frame is the topmost child.
    virtual void startFailed(Broken /*what*/, const QString& /*file*/) {}

private:
    void showProgress(const ProgressEvent& progress);
    void runModule();
    void fail(Broken what, const QString& file, const QString& reason);

    std::unique_ptr<ModuleLoader> loader_;
    QString moduleFile_;
};

} // namespace tavin
