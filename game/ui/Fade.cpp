/*
 * Switches the layer's colour on the next Tick after a request, while its catching of touches
 * changes at once.
 */
#include "game/ui/Fade.h"

#include "engine/core/Global.h"

namespace game::inline ui {

namespace {

struct Latest {
    Handle<Fade> instance;
};

}  // namespace

Handle<Fade> Fade::Instance() {
    return Global<Latest>().instance;
}

void Fade::Describe(Fields& fields) {
    fields.Required("bg", bg);
    fields.Required("fadedIn", fadedIn);
}

void Fade::OnCreated() {
    Global<Latest>().instance = this;
}

void Fade::Tick() {
    if (pending) bg->color = *std::exchange(pending, std::nullopt);
}

void Fade::SetParent(Object& parent, int index) {
    constexpr Vec2 SIZE{2000, 2000};
    bg->Owner().SetParent(&parent);
    // One below the index asked for, so 3 gives 2, and 0 stays 0.
    bg->Owner().SetSiblingIndex(std::max(0, index - 1));
    bg->Rectangle().SetAnchoredPosition({0, 0});
    bg->Rectangle().SetSize(SIZE);
}

void Fade::InstantFade(bool fadeIn) {
    bg->raycast = fadeIn;
    // A request for clear never replaces a colour still waiting, while fading in replaces either.
    if (fadeIn || !pending) pending = fadeIn ? fadedIn : fadedIn.WithAlpha(0);
}

}  // namespace game::inline ui
