#pragma once

#include "runtime/events/event_dispatcher.h"
#include "runtime/events/input_events.h"

namespace tavin {

/// A finger cannot hover, so on the tablet taps and swipes slide the sidebar out and in.
class SidebarGestures : public Object {
public:
    /// Sends "showsidebar" and "hidesidebar" on the starter, which must outlive it.
    explicit SidebarGestures(EventDispatcher& starter);

private:
    void handleClick(const PointerEvent& click);
    void handleSwipe(const SwipeEvent& swipe);

    EventDispatcher& starter_;
};

} // namespace tavin
