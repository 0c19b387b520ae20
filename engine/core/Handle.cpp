/*
 * Gives each tracked object a slot and that slot's current generation, and ends its life by
 * raising the generation, so tokens with the old number stop matching.
 */
#include "engine/core/Handle.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::inline core {
namespace {

constinit std::vector<uint32_t> freeSlots;

}  // namespace

constinit std::vector<uint32_t> LifeToken::generations;

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(LifeToken::generations.size()));
        // Slots start at 1 because generation 0 marks a token that names no life.
        LifeToken::generations.push_back(1);
    }
    life.slot = freeSlots.back();
    life.generation = LifeToken::generations[life.slot];
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() {
    // An object retired early comes here again from its destructor; without this test its slot
    // would be freed twice.
    if (!life.IsAlive()) return;
    // A slot whose generations have run out is never used again.
    if (++LifeToken::generations[life.slot] != 0) freeSlots.push_back(life.slot);
}

void detail::ThrowEmptyHandle(const char* accessor) {
    const std::string_view text = accessor;
    const size_t type = text.rfind('[');
    throw std::logic_error("Followed an empty handle " + std::string(text.substr(type == text.npos ? 0 : type)));
}

}  // namespace engine::inline core
