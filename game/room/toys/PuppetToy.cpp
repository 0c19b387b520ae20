#include "game/room/toys/PuppetToy.h"

#include "engine/rig/Rig.h"

namespace game::inline room {

void PuppetToy::Describe(Fields& fields) {
    ToyBase::Describe(fields);
    fields.Required("animList", animList);
}

void PuppetToy::OnCreated() {
    animList->Init();
    // Stays end on what the clips do, so they must go on off screen.
    animList->SetUpdateMethod(true);
    Tracks& tracks = animList->SkeletonComponent()->GetTracks();
    Listen(tracks.eventPassed, [this](const TrackEntry&, const std::string& name) { OnClipEvent(name); });
    Listen(tracks.completed, [this](const TrackEntry&) { OnClipCompleted(); });
    StopToyAnimation();
}

void PuppetToy::EndRemove() {
    if (!equippedObject) return;
    ToyBase::EndRemove();
    StopToyAnimation();
}

}  // namespace game::inline room
