/*
 * Turns the settings of 3D colliders into world-space volumes. WorldVolume places and orients the
 * shape, then leaves its size to the Measure of the concrete class. The result is cached until
 * TakeChange reports a change.
 */
#include "engine/physics/space/Collider.h"

#include "engine/content/Fields.h"
#include "engine/physics/Roster.h"
#include "engine/physics/space/Body.h"

namespace engine::inline physics {

void Collider::Describe(Fields& fields) {
    ColliderBase::Describe(fields);
    fields.Optional("center", center);
}

Body* Collider::AttachedBody() const {
    return NearestEnabled<Body>(Owner());
}

const Volume& Collider::WorldVolume() const {
    if (TakeChange()) {
        const Mat4& matrix = Owner().WorldMatrix();
        volume.center = Vec3(matrix * Vec4(center, 1));
        volume.axes = glm::mat3_cast(Owner().Rotation());
        // The lengths of the matrix columns are the scales, free of rotation and sign.
        Measure({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))}, volume);
    }
    return volume;
}

void Collider::OnActivated() {
    Roster<Collider>::Add(*this);
}

void Collider::OnDeactivated() {
    Roster<Collider>::Remove(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", size);
}

void BoxCollider::Measure(Vec3 scale, Volume& volume) const {
    // A negative size gives the same box as a positive one.
    volume.halfSize = glm::abs(size) * scale / 2.f;
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", radius);
}

void SphereCollider::Measure(Vec3 scale, Volume& volume) const {
    volume.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", radius);
    fields.Optional("height", height);
}

void CapsuleCollider::Measure(Vec3 scale, Volume& volume) const {
    volume.radius = std::abs(radius) * std::max(scale.x, scale.z);
    // Half the straight part between the round ends. Height 2 and radius 0.5 leave 0.5; a capsule
    // shorter than its two ends becomes a ball.
    volume.halfSize.y = std::max(0.f, height * scale.y / 2 - volume.radius);
}

}  // namespace engine::inline physics
