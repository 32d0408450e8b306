#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tavin {

class EventDispatcher;

enum class Bubbles : bool { No, Yes };

/// A named, synchronous notification. Subclasses carry data.
class Event {
public:
    explicit Event(std::string_view type, Bubbles bubbles = Bubbles::No) : type_(type), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_ == Bubbles::Yes; }

    /// The object that the event was dispatched on.
    EventDispatcher* target() const { return target_; }
    /// The object whose listeners are running.
    EventDispatcher* currentTarget() const { return currentTarget_; }

    /// The current object's listeners still run; no further object hears the event.
    void stopPropagation() { stopped_ = true; }
    bool isPropagationStopped() const { return stopped_; }

    /// Keeps the sender from doing what it announced, such as inserting typed text.
    void preventDefault() { prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }

private:
    friend class EventDispatcher;

    std::string type_;
    Bubbles bubbles_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopped_ = false;
    bool prevented_ = false;
};

/// An event with a text: what was typed, or what went wrong.
struct TextEvent : Event {
    TextEvent(std::string_view type, QString content) : Event(type), text(std::move(content)) {}

    QString text;
};

struct ProgressEvent : Event {
    ProgressEvent(std::string_view type, qint64 loaded, qint64 total)
        : Event(type), bytesLoaded(loaded), bytesTotal(total)
    {
    }

    qint64 bytesLoaded;
    qint64 bytesTotal;
};

/// The runtime's event names. Each sender says which of them it sends.
namespace event {
inline constexpr std::string_view complete = "complete";
inline constexpr std::string_view progress = "progress"; ///< A ProgressEvent.
inline constexpr std::string_view failed = "failed";     ///< A TextEvent with the reason.
inline constexpr std::string_view change = "change";
} // namespace event

} // namespace tavin
