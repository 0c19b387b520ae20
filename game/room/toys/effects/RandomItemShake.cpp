/*
 * Swings one randomly picked item at a time and swaps it when a random time runs out. OnStarted
 * picks the first, so Tick has an item from its first frame.
 */
#include "game/room/toys/effects/RandomItemShake.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game::inline room {

void RandomItemShake::Describe(Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("amount", amount);
    fields.Optional("minTime", minTime);
    fields.Optional("maxTime", maxTime);
    fields.Required("objList", objList);
}

void RandomItemShake::Validate() {
    if (objList.empty()) throw ContentError("objList is empty");
}

void RandomItemShake::OnStarted() {
    StartShake();
}

void RandomItemShake::StartShake() {
    // Put back before the next pick: the same item may be drawn again, and beginPos must then
    // record its resting place, not a point in its swing.
    if (item) item->SetLocalPosition(beginPos);
    timeLeft = Random::Cosmetic().Range(minTime, maxTime);
    item = Random::Cosmetic().Pick(objList);
    beginPos = item->LocalPosition();
}

void RandomItemShake::Tick() {
    timeLeft -= Time::Delta();
    if (timeLeft <= 0) StartShake();
    item->SetLocalX(static_cast<float>(std::sin(Time::Now() * speed)) * amount);
}

}  // namespace game::inline room
