#pragma once

#include <string>
#include <vector>

#include "engine/content/Fields.h"

namespace engine::inline content {

/// A field of calls that content binds by name: `onClick: World.StartGame`, or `[Tabs.Select(2), .Close]`. Before the
/// last dot stands a reference to an object (none for this one); after it, a method that one of its components offers
/// in `Describe`. Every object offers `SetActive(true|false)`.
class Actions {
public:
    bool IsEmpty() const { return calls.empty(); }
    /// Makes the calls in order, passing over those whose object has gone.
    void Invoke() const;

private:
    friend struct Codec<Actions>;

    struct Call {
        Handle<Object> target;
        std::string method;
        Value argument;
    };

    std::vector<Call> calls;
};

template <>
struct Codec<Actions> {
    static void Read(Actions& target, const Value& value, const Reader& reader);
    static void Relink(Actions& target, const Relinker& relinker);
};

}  // namespace engine::inline content
