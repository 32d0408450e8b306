#pragma once

#include "support/test_stage.h"

#include <optional>

namespace tavin {
class Ebene;
} // namespace tavin

namespace tavin::test {

/// How the program is installed and started.
struct Installation {
    /// Touch input, and the starter as the tablet's loader hands it over.
    bool tablet = false;
    // The lines of "config.ini". Type 1 opens an unread primer text first and explains everything once;
    // types 2 and 3 show the menu first, with no explanations and no jingles.
    int programtype = 1;
    QString edition = u"standard"_s;
    bool lehrertool = false;
    /// The menu sets for the option "foerder" off and on, where they are not to be the starter's own.
    std::optional<std::pair<std::string, std::string>> editions;
    /// Runs when "config.ini" has been written: the time to damage a file.
    std::function<void()> beforeStart;
};

/// The whole program: the real starter, the module files of the build and SQLite, in an installation
/// and a data folder of its own. Everything is done by clicks, or by taps on a tablet.
///
/// The steps return once the screen waits for the child again, which may be with a dialog up.
/// They throw if it never does.
class Program : public TestStage {
public:
    explicit Program(QSize windowSize = {800, 600});

    /// A path in this installation. Its files are links into the build, and may be removed.
    QString installed(const QString& path) const;
    /// Makes a module file, such as one in modulesFolder(), the canvas `name`.
    void installCanvas(const QString& name, const QString& file);

    /// Starts the program and returns during the intro. One that is running is ended first; its data stays.
    void startIntro(const Installation& installation = {});
    /// The same, on to the start page.
    void start(const Installation& installation = {});
    /// The same, and closes the welcome and the explanation if they come.
    void startAtStartPage(const Installation& installation = {});
    void end();
    /// Goes on with a starter that the tablet's loader has placed.
    void adoptTabletStarter();

    /// Clicks or taps.
    void use(std::string_view path);
    /// Waits for the end of fades and loads.
    void settle();
    /// Whether a dialog is up and takes clicks.
    bool hasDialog() const;
    QString dialogText() const;
    void closeDialog(std::string_view button = "drucktasterOk");
    /// Closes dialogs until there is none.
    void closeDialogs();

    /// From the start page. Leads to the page's menu or, by the options, its primer text.
    void openPage(int page);
    /// From a page menu: "icUeFibelseiten12", "icUeFibelseiten" (the gap texts), "icUeSilbenpuzzle"...
    void launch(std::string_view icon);
    /// The menu bar's close button.
    void closeCanvas();
    /// Slides the sidebar out and presses a button, such as "drucktasterOptionen".
    void useSidebar(std::string_view button);
    /// Opens the options window, presses these buttons ("foerderAnSf", "dialogAusSf"...) and then OK.
    void chooseOptions(std::initializer_list<std::string_view> buttons);

    bool onStartPage() const { return isShown("lw/startseite"); }
    bool onPageMenu() const { return isShown("lw/doppelseitenmenue"); }
    /// The content of the canvas layer.
    template <class T = DisplayObject>
    T& canvas() const
    {
        return dynamic_cast<T&>(currentCanvas());
    }
    QString databaseFile() const;

private:
    void writeConfiguration(const Installation& installation) const;
    Ebene* layer(std::string_view name) const;
    DisplayObject& currentCanvas() const;
    void await(const std::function<bool()>& condition, const char* what);

    Watch<DisplayObject> starter_;
    bool tablet_ = false;
};

} // namespace tavin::test
