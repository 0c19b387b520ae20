#pragma once

#include "game/room/arcade/machines/ArcadeMachine.h"

namespace game::inline room {

BOOST_DEFINE_ENUM_CLASS(KaraokeAnimation, Idle, Song1, Song2, Song3, Lock01, Unlock01)

class KaraokeAnimations final : public RigAnimationBase<KaraokeAnimation> {};

/// A stage on which a creature sings one of three songs over the lowered room music, and then jumps down to the front.
class ToyKaraoke final : public ArcadeMachine<KaraokeAnimation> {
public:
    void Describe(Fields& fields) override;
    void BeginRemove() override;
    void OnDestroyed() override;

private:
    Direction InTheAirDirection() const override { return Direction::Left; }
    void BeginEquip(Object& occupant) override;
    Task Show() override;
    void StopToyAnimation() override;

    /// Each is twice as long as its stage clip.
    std::array<Asset<AudioClip>, 3> songs;
    /// They put each body's mouth at the microphone.
    Handle<Object> toySnapForSmall, toySnapForTall;
};

}  // namespace game::inline room
