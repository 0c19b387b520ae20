#pragma once

#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/Text.h"
#include "game/Game.h"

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

/// A price tag in tunes.
class TunesLock final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetTunesCount(int count) { tunesLabel->text = std::to_string(count); }
    /// Animated, it bursts and fades first.
    void UnlockLock(bool animate);
    void HideLock() { Owner().SetActive(false); }

private:
    Handle<Sprite> lockIcon;
    Handle<Text> tunesLabel;
    Template fxTemplate;
    /// From the tag.
    Vec3 fxPos{0};
    float fadeOutDelay = 0.4f, fadeOutTime = 0.3f;
};

}  // namespace game::inline economy
