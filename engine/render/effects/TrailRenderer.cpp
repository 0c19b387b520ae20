/*
 * Keeps a list of aged marks where the object has been, which Ribbon draws as its knots. Each
 * LateTick ages the marks, then lays or moves the newest, then trims the oldest, so a mark laid in
 * this tick starts at age zero.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/core/Time.h"

namespace engine::inline render {

TrailRenderer::TrailRenderer() {
    widthAlong = Curve::Linear({{0, 1}, {1, 0}});
}

void TrailRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields.Optional("time", time);
    fields.Optional("minDistance", minDistance);
    fields.Optional("emitting", emitting);
}

void TrailRenderer::OnDeactivated() {
    Ribbon::OnDeactivated();
    Clear();
}

void TrailRenderer::LateTick() {
    if (emitting && !wasEmitting) Clear();
    wasEmitting = emitting;

    for (Mark& mark : marks) mark.age += Time::Delta();
    if (emitting) {
        const Affine toWorld(Owner().WorldMatrix());
        const size_t count = marks.size();
        // Replaces the last mark while it is still too close to the one before, so slow movement
        // does not pile up marks.
        if (count >= 2 &&
            glm::distance(marks[count - 2].position, marks.back().position) < minDistance * toWorld.MaxScale())
            marks.pop_back();
        marks.push_back({toWorld.origin});
    }

    // The tail slides towards the next mark rather than jumping to it.
    while (!marks.empty() && marks[0].age > time) {
        // With a time of 0.4 and marks aged 0.5 and 0.3, the tail moves halfway and gets age 0.4,
        // which ends the loop.
        if (marks.size() > 1 && marks[1].age < time) {
            marks[0] = {Lerp(marks[0].position, marks[1].position, InverseLerp(marks[0].age, marks[1].age, time)),
                        time};
        } else {
            marks.erase(marks.begin());
        }
    }
}

}  // namespace engine::inline render
