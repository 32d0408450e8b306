/*
 * Keeps listeners by event name and runs them along a path from the target up through its parents.
 * Each listener is shared between the map and the dispatches under way, so a handler may add or
 * remove listeners, or dispatch again, while a list is being run.
 */
#include "runtime/events/event_dispatcher.h"

#include <algorithm>

namespace tavin {

void EventDispatcher::add(std::string_view type, Listener listener)
{
    auto& listeners = listeners_[std::string(type)];
    // Listeners that have had their one call, or whose owner is gone, are swept out here, so the
    // list does not grow without end.
    std::erase_if(listeners, [](const auto& known) { return known->removed || !known->owner; });

    const auto isSame = [&listener](const auto& known) {
        return known->owner.get() == listener.owner.get() && known->phase == listener.phase &&
               listener.isSameMethod(known->method);
    };
    // A duplicate leaves the earlier listener in its place in the order. A lambda has no matcher
    // and is added each time.
    if (!listener.isSameMethod || std::ranges::none_of(listeners, isSame))
        listeners.push_back(std::make_shared<Listener>(std::move(listener)));
}

void EventDispatcher::remove(std::string_view type, const Object* owner, const Matcher& matches)
{
    const auto found = listeners_.find(type);
    if (found == listeners_.end())
        return;
    // The mark is for a dispatch that is under way and still holds the listener.
    for (const auto& listener : found->second) {
        if (listener->owner.get() == owner && (!matches || matches(listener->method)))
            listener->removed = true;
    }
    std::erase_if(found->second, [](const auto& listener) { return listener->removed; });
}

void EventDispatcher::off(const Object* owner)
{
    for (const auto& [type, listeners] : listeners_)
        off(type, owner);
}

void EventDispatcher::dispatch(std::string_view type)
{
    dispatch(Event(type));
}

void EventDispatcher::dispatch(Event& event)
{
    // The path is fixed, and kept alive, before any handler can rearrange the tree.
    struct Station {
        Watch<EventDispatcher> object;
        std::shared_ptr<Object> keptAlive;
    };
    std::vector<Station> path;
    for (EventDispatcher* object = this; object; object = object->eventParent())
        path.push_back({object, object->weak_from_this().lock()});

    event.target_ = this;
    const auto visit = [&event](const Station& station, Phase phase) {
        if (station.object && !event.isPropagationStopped())
            station.object->notify(event, phase);
    };
    // For a button in a panel on the stage, the capture listeners of stage and panel run first,
    // then the bubble listeners of button, panel and stage. The target's own capture listeners are
    // not called.
    for (std::size_t i = path.size() - 1; i > 0; --i)
        visit(path[i], Phase::Capture);
    for (std::size_t i = 0; i < (event.bubbles() ? path.size() : 1); ++i)
        visit(path[i], Phase::Bubble);
}

void EventDispatcher::notify(Event& event, Phase phase)
{
    const auto found = listeners_.find(event.type());
    if (found == listeners_.end())
        return;

    const auto listeners = found->second;
    for (const auto& listener : listeners) {
        if (listener->removed || listener->phase != phase || !listener->owner)
            continue;
        // Marked before the call, so that a handler that dispatches the same event again does not
        // run a second time.
        listener->removed = listener->once;
        const auto keptAlive = listener->owner->weak_from_this().lock();
        event.currentTarget_ = this;
        listener->call(event);
    }
}

} // namespace tavin
