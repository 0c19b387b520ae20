/*
 * Closes a descriptor when its owner goes out of scope, also on an exception; moving hands that
 * duty on.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace engine::inline platform {

/// Owns a file descriptor; negative for none.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    // By value, so the old descriptor ends up in `other` and is closed with it.
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor() {
        if (IsOpen()) close(number);
    }

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

}  // namespace engine::inline platform
