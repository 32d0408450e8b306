#pragma once

#include "runtime/core/object.h"
#include "runtime/events/event.h"

#include <any>
#include <functional>
#include <map>
#include <vector>

namespace tavin {

/// When a listener on a display object hears an event: on its way down from the stage to an object
/// below this one, or at this object and on its way back up.
enum class Phase { Bubble, Capture };

/// Sends named events to listeners, in the order of their registration.
///
/// A handler is a member function of the owner or a lambda. It takes nothing, or a reference to
/// the event as the class that the sender documents:
///
///     button->on(event::click, this, &Window::close);
///     stage().on(event::keyUp, this, [this](const KeyEvent& key) { ... });
///
/// A listener ends with its owner. One added during a dispatch does not hear that dispatch, nor
/// does one removed before its turn. The same owner and member function twice are one listener.
/// What a handler throws reaches the caller of dispatch().
class EventDispatcher : public Object {
public:
    template <class Owner, class Handler>
    void on(std::string_view type, Owner* owner, Handler handler, Phase phase = Phase::Bubble)
    {
        add(type, makeListener(owner, std::move(handler), phase, false));
    }

    /// Like on(), for the next such event only.
    template <class Owner, class Handler>
    void once(std::string_view type, Owner* owner, Handler handler)
    {
        add(type, makeListener(owner, std::move(handler), Phase::Bubble, true));
    }

    /// Removes the listener that calls this member function of the owner.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void off(std::string_view type, const Object* owner, Method method)
    {
        remove(type, owner, matcherFor(method));
    }

    /// Removes all the owner's listeners for one event.
    void off(std::string_view type, const Object* owner) { remove(type, owner, {}); }

    /// Removes all the owner's listeners.
    void off(const Object* owner);

    /// Sends an event that carries nothing but its name and does not bubble.
    void dispatch(std::string_view type);
    void dispatch(Event& event);
    void dispatch(Event&& event) { dispatch(event); }

protected:
    /// The next object on an event's way up.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    using Matcher = std::function<bool(const std::any&)>;

    struct Listener {
        Watch<Object> owner;
        std::function<void(Event&)> call;
        Phase phase = Phase::Bubble;
        bool once = false;
        bool removed = false;
        std::any method;      ///< Empty for a lambda, which equals no other handler.
        Matcher isSameMethod; ///< Likewise.
    };

    template <class Method>
    static Matcher matcherFor(Method method)
    {
        return [method](const std::any& other) {
            const auto* candidate = std::any_cast<Method>(&other);
            return candidate && *candidate == method;
        };
    }

    // Declared only: they tell which class of event a handler takes.
    template <class Result, class Class, class Argument>
    static std::remove_cvref_t<Argument>* argumentOf(Result (Class::*)(Argument));
    template <class Result, class Class, class Argument>
    static std::remove_cvref_t<Argument>* argumentOf(Result (Class::*)(Argument) const);

    template <class Owner, class Handler>
    static Listener makeListener(Owner* owner, Handler handler, Phase phase, bool once)
    {
        Listener listener;
        listener.owner = owner;
        listener.phase = phase;
        listener.once = once;
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            listener.method = handler;
            listener.isSameMethod = matcherFor(handler);
            listener.call = [owner, handler]([[maybe_unused]] Event& event) {
                if constexpr (std::is_invocable_v<Handler, Owner*>)
                    std::invoke(handler, owner);
                else
                    std::invoke(handler, owner, dynamic_cast<decltype(*argumentOf(handler))>(event));
            };
        } else {
            listener.call = [handler = std::move(handler)]([[maybe_unused]] Event& event) mutable {
                if constexpr (std::is_invocable_v<Handler&>)
                    handler();
                else
                    handler(dynamic_cast<decltype(*argumentOf(&Handler::operator()))>(event));
            };
        }
        return listener;
    }

    void add(std::string_view type, Listener listener);
    void remove(std::string_view type, const Object* owner, const Matcher& matches);
    void notify(Event& event, Phase phase);

    std::map<std::string, std::vector<std::shared_ptr<Listener>>, std::less<>> listeners_;
};

} // namespace tavin
