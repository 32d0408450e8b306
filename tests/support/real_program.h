#pragma once

#include "support/desktop.h"
#include "support/program.h"

namespace tavin::test {

/// `tavin` or `tavin-tablet` as a process on a desktop, worked from outside with real input.
///
/// Nobody can look into that process. So an understudy, a Program on a copy of the same data, takes each
/// step with it. The understudy tells where a button lies, which entries of the trace to wait for, and
/// what the screen must then look like. The steps are those of Program, and throw if the process falls out.
class RealProgram {
public:
    /// Lets the intro play, and returns on the start page. The desktop must outlive this object.
    RealProgram(const Desktop& desktop, const QString& file);

    void click(QPointF onStage);
    void click(std::string_view path) { click(understudy_.centreOf(path)); }
    void closeDialogs();
    /// Closes the welcome, the options window and the explanation if they come.
    void passWelcome();
    void openPage(int page);
    void closeCanvas();
    /// Slides the sidebar out, presses a button until `entry` is in the trace, and lets the sidebar go again.
    void useSidebar(std::string_view button, const QString& entry);
    /// Closes the window, and throws unless the process ends well.
    void quit();

    /// Waits until nothing moves and the screen shows what the understudy shows.
    /// This and useSidebar() need a screen of the stage's size.
    void awaitSamePicture();

    Process& process() { return *process_; }
    Program& understudy() { return understudy_; }

private:
    void copyData() const;
    void catchUp();

    const Desktop& desktop_;
    Program understudy_;
    std::optional<Process> process_;
};

} // namespace tavin::test
