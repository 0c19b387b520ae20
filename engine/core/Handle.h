#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine::inline core {

/// Names one life: it is alive until the `Tracked` that issued it retires.
class LifeToken {
public:
    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }

private:
    friend class Tracked;

    static constinit std::vector<uint32_t> generations;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// Base of whatever a `Handle` can point at. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    LifeToken Life() const { return life; }

protected:
    Tracked();

    /// From here on every handle to this reads as empty, even though its memory may stay a little longer.
    void Retire();

private:
    LifeToken life;
};

namespace detail {
[[noreturn]] void ThrowEmptyHandle(const char* accessor);
}

/// A weak reference that reads as empty once its target is destroyed. It converts to and from `T*`; `T` may be a
/// forward-declared class, or an interface of something tracked. Following an empty handle throws, so the mistake is
/// logged and the frame goes on.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target(target), life(target ? LifeOf(*target) : LifeToken()) {}
    Handle(T& target) : Handle(&target) {}

    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Handle(const Handle<Derived>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!life.IsAlive()) [[unlikely]]
            detail::ThrowEmptyHandle(__PRETTY_FUNCTION__);
        return target;
    }

private:
    static LifeToken LifeOf(T& target) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return target.Life();
        } else {
            return dynamic_cast<const Tracked&>(target).Life();
        }
    }

    T* target = nullptr;
    LifeToken life;
};

}  // namespace engine::inline core
