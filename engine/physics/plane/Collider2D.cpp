/*
 * Turns shapes into convex pieces in world space and tests those for overlap. The pieces and their
 * bounds are a cache: a subclass outlines its shape in the object's space, and Refresh moves it
 * into the world when a change has been noted since the last look. Activation puts a collider on
 * the roster that the queries walk.
 */
#include "engine/physics/plane/Collider2D.h"

#include "engine/content/Fields.h"
#include "engine/physics/Roster.h"
#include "engine/physics/plane/Body2D.h"

namespace engine::inline physics {

void Collider2D::Describe(Fields& fields) {
    ColliderBase::Describe(fields);
    fields.Optional("offset", offset);
}

Body2D* Collider2D::AttachedBody() const {
    return NearestEnabled<Body2D>(Owner());
}

std::span<const Patch> Collider2D::Patches() const {
    Refresh();
    return patches;
}

Rect Collider2D::Bounds() const {
    Refresh();
    return bounds;
}

bool Collider2D::Overlaps(const Patch& patch) const {
    // Bounds() must come first: it refreshes `patches`, which the second half reads directly.
    return Bounds().Overlaps(patch.Bounds()) &&
           std::ranges::any_of(patches, [&](const Patch& own) { return own.Overlaps(patch); });
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    return std::ranges::any_of(other.Patches(), [&](const Patch& patch) { return Overlaps(patch); });
}

void Collider2D::OnActivated() {
    Roster<Collider2D>::Add(*this);
}

void Collider2D::OnDeactivated() {
    Roster<Collider2D>::Remove(*this);
}

void Collider2D::Refresh() const {
    if (!TakeChange()) return;
    Mat4 matrix = Owner().WorldMatrix();
    // The translation becomes the spot where the offset lands, so the offset turns and scales with
    // the object: at (3, 0) with scale 2, an offset of (1, 0) puts the shape's origin at (5, 0).
    matrix[3] = matrix * Vec4(offset, 0, 1);

    patches.clear();
    Outline(patches);
    for (Patch& patch : patches) patch = patch.Transformed(matrix);
    // A shape without pieces gets a rectangle of no size at its origin.
    bounds = patches.empty() ? Rect{Vec2(matrix[3]), Vec2(matrix[3])} : patches.front().Bounds();
    for (const Patch& patch : patches) bounds = bounds.Union(patch.Bounds());
}

void CircleCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Optional("radius", radius);
}

void CircleCollider2D::Outline(std::vector<Patch>& into) const {
    into.push_back(Patch::Circle({}, std::abs(radius)));
}

void BoxCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Optional("size", size);
}

void BoxCollider2D::Outline(std::vector<Patch>& into) const {
    into.push_back(Patch::Box({}, size));
}

void PolygonCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Optional("points", points);
}

void PolygonCollider2D::Validate() {
    if (!points.empty()) triangles = Triangulate(points);
}

void PolygonCollider2D::SetPoints(const std::vector<Vec2>& value) {
    if (value == points) return;
    // Cutting comes before storing, so if it throws, the old points and triangles stay.
    triangles = Triangulate(value);
    Reshape(points, value);
}

void PolygonCollider2D::Outline(std::vector<Patch>& into) const {
    if (triangles.empty() && !points.empty()) triangles = Triangulate(points);
    into.insert(into.end(), triangles.begin(), triangles.end());
}

void EdgeCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Optional("points", points);
}

void EdgeCollider2D::Outline(std::vector<Patch>& into) const {
    // Starting at 1 gives one segment per neighbouring pair: three points make two, while one
    // point or none makes nothing.
    for (size_t i = 1; i < points.size(); ++i) into.push_back({{points[i - 1], points[i]}, 2});
}

}  // namespace engine::inline physics
