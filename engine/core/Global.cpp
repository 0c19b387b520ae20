#include "engine/core/Global.h"

#include <vector>

namespace engine::inline core {
namespace {

constinit std::vector<void (*)()> resets;

}  // namespace

void detail::OnResetGlobals(void (*reset)()) {
    resets.push_back(reset);
}

void ResetGlobals() {
    // A destructor may bring an older global back to life; that one simply joins the list again.
    while (!resets.empty()) {
        const auto reset = resets.back();
        resets.pop_back();
        reset();
    }
}

}  // namespace engine::inline core
