/*
 * Numbers colliders as they are created and uses the numbers to decide which of two keeps the note
 * that they ignore each other. Both `IgnoreCollision` and `Ignores` pass the call to the younger
 * one, so either may be asked.
 */
#include "engine/physics/ColliderBase.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"

namespace engine::inline physics {

namespace {

struct Serials {
    uint32_t last = 0;
};

}  // namespace

ColliderBase::ColliderBase() : serial(++Global<Serials>().last) {}

void ColliderBase::Describe(Fields& fields) {
    fields.Optional("trigger", trigger);
    fields.Optional("material", material);
    fields.Optional("ignoreLayers", ignoreLayers);
}

void ColliderBase::IgnoreCollision(ColliderBase& other, bool ignore) {
    // The younger of the two keeps the note, so that a long-lived floor does not collect them.
    if (other.serial > serial) return other.IgnoreCollision(*this, ignore);
    // Removing the old entry first prevents duplicates and is all that `ignore` = false needs;
    // entries of vanished colliders go as well.
    std::erase_if(ignored, [&](const Handle<ColliderBase>& entry) { return !entry || entry.Get() == &other; });
    if (ignore) ignored.emplace_back(&other);
}

bool ColliderBase::Ignores(const ColliderBase& other) const {
    if (other.serial > serial) return other.Ignores(*this);
    return ignoreLayers.Contains(other.Owner().Layer()) || other.ignoreLayers.Contains(Owner().Layer()) ||
           std::ranges::any_of(ignored, [&](const Handle<ColliderBase>& entry) { return entry.Get() == &other; });
}

// Asking uses up the change, so a caller that gets true must rebuild its shape then.
// `placedVersion` starts empty and `Reshape` empties it again, which makes the next call true even
// if the transform has not moved.
bool ColliderBase::TakeChange() const {
    const uint64_t version = Owner().TransformVersion();
    return std::exchange(placedVersion, version) != version;
}

}  // namespace engine::inline physics
