/*
 * Keeps an event's listeners in a list that is never edited once published: adding builds a fresh
 * copy, and a raise walks the list it began with. Being connected is a flag on the listener, which
 * subscriptions reach through weak pointers. Disconnecting therefore just clears the flag, and the
 * entry itself goes at the next add or clear.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace engine::inline core {
namespace detail {

bool ListenerList::HasListeners() const {
    return listeners && std::ranges::any_of(*listeners, &Listener::connected);
}

void ListenerList::Clear() {
    if (const auto old = std::exchange(listeners, nullptr)) {
        for (const auto& listener : *old) listener->connected = false;
    }
}

std::weak_ptr<Listener> ListenerList::Add(std::shared_ptr<Listener> listener) {
    auto next = std::make_shared<Listeners>();
    if (listeners) std::ranges::copy_if(*listeners, std::back_inserter(*next), &Listener::connected);
    next->push_back(listener);
    listeners = std::move(next);
    return listener;
}

void ListenerList::ForEach(void (*call)(Listener&, void*), void* context) const {
    // This copy keeps the list and its listeners alive even if a call clears or destroys the
    // event, so nothing below touches the members.
    const auto snapshot = listeners;
    if (!snapshot) return;
    for (const auto& listener : *snapshot) {
        if (listener->connected) Guarded([&] { call(*listener, context); });
    }
}

}  // namespace detail

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Disconnect();
        listener = std::move(other.listener);
    }
    return *this;
}

bool Subscription::IsConnected() const {
    const auto held = listener.lock();
    return held && held->connected;
}

void Subscription::Disconnect() {
    if (const auto held = std::exchange(listener, {}).lock()) held->connected = false;
}

}  // namespace engine::inline core
