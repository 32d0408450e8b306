#pragma once

#include "text/literals.h"

#include <memory>

namespace tavin {

/// Base of everything that listens to events or starts timers: they end when the object does.
///
/// An object may be a plain member or be held by a shared_ptr. One that is held by a shared_ptr
/// is kept alive while one of its handlers runs, so the handler may drop the last reference to it.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Expires when this object is destroyed.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

private:
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

/// The owning pointer of an object made with std::make_shared. Not for use in its constructor.
template <class T>
std::shared_ptr<T> shared(T& object)
{
    return {object.shared_from_this(), &object};
}

/// A pointer that owns nothing and reads as null once its object is gone.
template <class T>
class Watch {
public:
    Watch() = default;
    Watch(T* object) : object_(object)
    {
        if (object)
            lifetime_ = object->lifetime();
    }

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

} // namespace tavin
