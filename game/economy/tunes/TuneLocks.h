#pragma once

#include "engine/content/Template.h"
#include "engine/physics/plane/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/Text.h"
#include "game/Game.h"

namespace engine::inline rig {
class Rig;
}

namespace game::inline economy {

/// What a tune lock guards. The names are saved.
BOOST_DEFINE_ENUM_CLASS(LockedWithTunesType, Custom, PortalEgg, HammerToy, AirHockey, CottonCandyMachine, Karaoke)

/// Base of everything that is sold for tunes. It only keeps the saved state; subclasses add the show.
class LockedWithTunes : public Component {
public:
    void Describe(Fields& fields) override;

    int Price() const { return tunesCount; }
    virtual bool IsLocked() const;
    virtual void Unlock(bool animate);
    virtual void Lock();

private:
    std::string SaveKey() const;

    LockedWithTunesType lockedType = LockedWithTunesType::Custom;
    int tunesCount = 0;
};

/// A price tag in tunes, hung over the lock of what it sells. While it shows, a tap on the tag or on that lock is a tap
/// on what it hangs in: each takes it with an area no larger than its drawing, at the depth it is drawn at, so that
/// whatever stands in front of either, or shows beside it, still takes its own.
class TunesLock final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void OnStarted() override;

    void SetTunesCount(int count) { tunesLabel->text = std::to_string(count); }
    /// Animated, it bursts and fades first. Either way it takes no tap from now on.
    void UnlockLock(bool animate);
    void HideLock();

private:
    Rig* RigAbove() const;

    Handle<Sprite> lockIcon;
    Handle<Text> tunesLabel;
    /// The tag's own, fitted to its drawing.
    Handle<BoxCollider2D> tapArea;
    /// The slots of the rig above that draw the lock, which the tag gives a tap area of its own.
    std::vector<std::string> lockSlots;
    Handle<Object> lockArea;
    Template fxTemplate;
    /// From the tag.
    Vec3 fxPos{0};
    float fadeOutDelay = 0.4f, fadeOutTime = 0.3f;
};

}  // namespace game::inline economy
