/*
 * Adds up frame time and writes the owner's x and z when the sum reaches one second; the height is
 * not stored.
 */
#include "game/frame/progress/Saveable.h"

#include "engine/content/Fields.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "sdk/core/SavedData.h"

namespace game::inline frame {

void Saveable::SavePosition(const std::string& key, Vec3 position) {
    SavedData::SetString(key + "x", Strings::FormatNumber(position.x, "0.00"));
    SavedData::SetString(key + "z", Strings::FormatNumber(position.z, "0.00"));
}

void Saveable::Describe(Fields& fields) {
    fields.Optional("key", key);
}

void Saveable::Tick() {
    timer += Time::Delta();
    if (timer >= 1) ForceSave();
}

void Saveable::ForceSave() {
    // Cleared here, not in Tick, so that a forced save also puts off the next timed one.
    timer = 0;
    SavePosition(key, Owner().Position());
}

}  // namespace game::inline frame
