#pragma once

#include "runtime/events/event_dispatcher.h"

namespace tavin {

/// The version of the main expansion file that belongs to this program.
inline constexpr int obbVersion = 1000028;

/// The service that delivers the expansion files: ours over HTTP, or an application store's.
///
/// No operation waits. Each is answered by reports on the event thread, never from inside the call.
class ExpansionFiles : public EventDispatcher {
public:
    static constexpr std::string_view statusReport = "statusReport";
    static constexpr std::string_view progressReport = "progressReport";
    static constexpr std::string_view stateReport = "stateReport";

    enum class File { Main, Patch, Any };
    enum class State { Completed, NoInternet, Failed, Paused, Other };

    struct Status : Event {
        Status() : Event(statusReport) {}

        QString text;
        bool mainFilePresent = false;
        bool patchFilePresent = false;
    };

    /// The texts are ready to be shown.
    struct Progress : Event {
        Progress() : Event(progressReport) {}

        QString percentage;
        QString progress;
        QString timeRemaining;
        QString speed;
    };

    struct StateChange : Event {
        explicit StateChange(State reached) : Event(stateReport), state(reached) {}

        State state;
    };

    virtual bool isSupported() const = 0;

    /// Answered by a Status, or by event::failed if a file was found and had to be refused.
    /// A service that needs long to answer sends Progress meanwhile.
    virtual void queryStatus(int mainVersion, int patchVersion) = 0;

    /// Fetches what the last query found missing. Sends Progress and StateChange.
    virtual void startDownload() = 0;
    /// Goes on after State::Paused.
    virtual void resumeDownload() = 0;

    /// The URL under which the runtime loads a file or folder of an expansion file.
    /// Only meaningful once a Status has reported that file present.
    virtual QString fileUrl(const QString& path, File file) const = 0;
};

} // namespace tavin
