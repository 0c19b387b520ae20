#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "engine/content/Fields.h"
#include "game/Game.h"

namespace game::inline creatures {

/// The way a puppet faces. `Neutral` leaves it as it is.
BOOST_DEFINE_ENUM_CLASS(Direction, Right, Left, Neutral)

enum class Playback { Once, Loop };

constexpr Playback LoopIf(bool loop) {
    return loop ? Playback::Loop : Playback::Once;
}

/// The tracks of a creature. A higher one overrides whatever its clip keys.
BOOST_DEFINE_ENUM_CLASS(AnimationTrack, Body, Face, Eat, Wings, HairColor, HairShake, Custom, ChristmasNecklace,
                        ChristmasHorns, Hair)

/// The tracks of a chained gift box.
BOOST_DEFINE_ENUM_CLASS(BoxTrack, Main, FirstLock, SecondLock, ThirdLock)

/// A track, by number or by name. A flag or a duration passed in its place does not compile.
class TrackIndex {
public:
    constexpr TrackIndex() = default;
    template <OneOf<int, AnimationTrack, BoxTrack> T>
    constexpr TrackIndex(T track) : number(static_cast<int>(track)) {}

    constexpr int Number() const { return number; }
    constexpr auto operator<=>(const TrackIndex&) const = default;

private:
    int number = 0;
};

/// A clip and the track that it plays on. One without a name tests false, and playing it does nothing.
struct RigAni {
    std::string refAniName;
    TrackIndex index;

    explicit operator bool() const { return !refAniName.empty(); }
};

/// As the index of a clip within a set: let the weights decide.
constexpr int RANDOM_CLIP = -1;

/// Called at the end of a clip; may be empty.
using AnimationCallback = std::function<void()>;

}  // namespace game::inline creatures
