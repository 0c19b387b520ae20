/*
 * Collects vertices, indices and batches for one frame, starting a new batch only when the state
 * differs from that of the last one. Clips and masks are stacks, and their tops go into the state
 * of whatever Add receives. A mask goes through BeginMask, its shape, UseMask, its contents and
 * EndMask, which draws the shape again to restore the stencil.
 */
#include "engine/render/gpu/Batcher.h"

#include <algorithm>

namespace engine::inline render {
namespace {

/// Below this many pixels, a draw call costs more than a cheaper way of filling them saves.
constexpr float LARGE_AREA = 320 * 320;
/// Below this many, plain things go along with the dear shader rather than break its batch.
constexpr float SMALL_AREA = 100 * 100;

}  // namespace

void Batcher::BeginFrame(glm::ivec2 screenSize) {
    frame.vertices.clear();
    frame.indices.clear();
    frame.batches.clear();
    masks.clear();
    // The whole screen stays at the bottom of the stack, so `clips.back()` is valid from here on.
    clips.assign(1, glm::ivec4(0, 0, screenSize));
}

void Batcher::Unwind() {
    while (!masks.empty()) EndMask();
    clips.resize(1);
}

BatchState Batcher::StateFor(const Needs& needs) const {
    BatchState state{.program = needs.program, .texture = needs.texture, .clip = clips.back()};
    if (!masks.empty()) {
        state.stencil = IsDrawingMask() ? StencilUse::Raise : StencilUse::Match;
        // While a mask is being drawn this is still its base level, so a nested shape marks only
        // pixels that its parent shows.
        state.stencilLevel = masks.back().shownLevel;
    }
    if (IsDrawingMask()) {
        state.program = Program::Mask;
    } else if (needs.area >= LARGE_AREA) {
        // From 102400 pixels up, the draw keeps the program it asked for, even if that breaks a
        // batch, and opaque things skip blending.
        state.blend = !needs.opaque;
    } else if (needs.area < SMALL_AREA && !frame.batches.empty() &&
               frame.batches.back().state.program == Program::Effects) {
        state.program = Program::Effects;
    } else {
        // Flat things are raised to Textured so that they can share its batches.
        state.program = std::max(state.program, Program::Textured);
    }
    return state;
}

std::span<GpuVertex> Batcher::Add(const Needs& needs, std::size_t vertexCount, std::span<const std::uint16_t> indices) {
    const BatchState state = StateFor(needs);
    const std::size_t firstVertex = frame.vertices.size(), firstIndex = frame.indices.size();
    if (frame.batches.empty() || frame.batches.back().state != state)
        frame.batches.push_back({state, static_cast<std::uint32_t>(firstIndex)});
    frame.batches.back().indexCount += indices.size();

    frame.indices.resize(firstIndex + indices.size());
    // Indices count from the mesh's own first vertex and are moved to its place in the frame.
    std::ranges::transform(indices, frame.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                           [&](std::uint16_t index) { return static_cast<std::uint32_t>(firstVertex + index); });
    frame.vertices.resize(firstVertex + vertexCount);
    // Valid only until the next Add, which may move the vertices.
    return std::span(frame.vertices).subspan(firstVertex);
}

void Batcher::PushClip(const Rect& area) {
    const Vec2 outerMin(clips.back().x, clips.back().y), outerMax(clips.back().z, clips.back().w);
    const Vec2 min = glm::clamp(glm::round(area.min), outerMin, outerMax);
    // Using `min` as the lower limit leaves an area outside the outer clip empty, not inverted:
    // 120 to 150 within 0 to 100 becomes 100 to 100.
    clips.emplace_back(min, glm::clamp(glm::round(area.max), min, outerMax));
}

void Batcher::PopClip() {
    if (clips.size() > 1) clips.pop_back();
}

bool Batcher::IsVisible(const Rect& area) const {
    const Vec4 clip(clips.back());
    return area.max.x > clip.x && area.max.y > clip.y && area.min.x < clip.z && area.min.y < clip.w;
}

void Batcher::BeginMask() {
    const int level = masks.empty() ? 0 : masks.back().shownLevel;
    masks.push_back({frame.batches.size(), frame.batches.size(), level, level, true});
}

void Batcher::UseMask(bool inside) {
    if (!IsDrawingMask()) return;
    Mask& mask = masks.back();
    mask.endBatch = frame.batches.size();
    // Inside, things show one level up, where the shape raised the stencil; outside, at the base
    // level, where it did not.
    mask.shownLevel += inside ? 1 : 0;
    mask.isBeingDrawn = false;
}

void Batcher::EndMask() {
    if (masks.empty()) return;
    // Closes the shape's range of batches if the mask was never used.
    UseMask(true);
    const Mask mask = masks.back();
    masks.pop_back();
    for (std::size_t i = mask.firstBatch; i < mask.endBatch; ++i) {
        Batch undo = frame.batches[i];
        // This batch points back at old indices, so new ones must not be appended to it. They
        // cannot be, as StateFor never gives Lower.
        undo.state.stencil = StencilUse::Lower;
        // Each pixel of the shape was raised just once, even under overlapping triangles, because
        // Raise matches only the base level. Lowering from one above it likewise happens once.
        undo.state.stencilLevel = mask.baseLevel + 1;
        frame.batches.push_back(undo);
    }
}

}  // namespace engine::inline render
