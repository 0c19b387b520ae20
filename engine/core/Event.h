#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Guarded.h"

namespace engine::inline core {

namespace detail {

struct Listener {
    virtual ~Listener() = default;
    bool connected = true;
};

/// The part of an event that does not depend on its arguments.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() { Clear(); }

    bool HasListeners() const;

    /// Disconnects every listener.
    void Clear();

protected:
    std::weak_ptr<Listener> Add(std::shared_ptr<Listener> listener);
    void ForEach(void (*call)(Listener&, void* context), void* context) const;

private:
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    /// Replaced rather than changed, so that a raise under way keeps the list it began with.
    std::shared_ptr<const Listeners> listeners;
};

}  // namespace detail

/// Keeps a listener connected for as long as it lives. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Listener> listener) : listener(std::move(listener)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Disconnect(); }

    bool IsConnected() const;
    void Disconnect();

    /// Leaves the listener connected for as long as the event lives.
    void Detach() { listener.reset(); }

private:
    std::weak_ptr<detail::Listener> listener;
};

/// Calls its listeners in the order they came. During a raise, listeners may come (they wait for the next raise) and
/// go (they are not called), and the event itself may die. One that throws is logged and does not stop the others.
template <class... Args>
class Event : public detail::ListenerList {
public:
    Subscription Subscribe(std::function<void(Args...)> function) {
        auto listener = std::make_shared<Typed>();
        listener->function = std::move(function);
        return Subscription(Add(std::move(listener)));
    }

    void Raise(Args... args) const {
        auto call = [&](detail::Listener& listener) { static_cast<Typed&>(listener).function(args...); };
        ForEach([](detail::Listener& listener, void* context) { (*static_cast<decltype(call)*>(context))(listener); },
                &call);
    }

private:
    struct Typed final : detail::Listener {
        std::function<void(Args...)> function;
    };
};

}  // namespace engine::inline core
