/*
 * Gives physics tests a world that advances by exact steps, helpers that build objects in it, and
 * a record of what the physics reports. A test places colliders and bodies, attaches a TouchLog to
 * the same object, runs Steps, then reads the log or the body. The 3D and 2D callbacks feed the
 * same fields, so one log serves either kind of physics.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsModule.h"
#include "tests/support/AppTest.h"

namespace tests {

/// Writes down the begins and ends that its object hears of, and counts the stays.
class TouchLog final : public Component,
                       public IContactListener,
                       public IOverlapListener,
                       public IContactListener2D,
                       public IOverlapListener2D {
public:
    void OnContactBegin(const Contact& contact) override {
        // Every begin overwrites the normal and speed, so after several hits they describe the
        // latest one.
        normal = contact.normal;
        speed = glm::length(contact.relativeVelocity);
        Note("hit ", contact.other);
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactEnd(const Contact& contact) override { Note("off ", contact.other); }
    void OnOverlapBegin(Collider& other) override { Note("in ", other); }
    void OnOverlapStay(Collider&) override { ++stays; }
    void OnOverlapEnd(Collider& other) override { Note("out ", other); }

    void OnContactBegin2D(const Contact2D& contact) override {
        // The 2D normal gets z = 0 so that both kinds share one field. Speed is left alone here,
        // as only 3D hits set it.
        normal = Vec3(contact.normal, 0);
        Note("hit ", contact.other);
    }
    void OnContactStay2D(const Contact2D&) override { ++stays; }
    void OnContactEnd2D(const Contact2D& contact) override { Note("off ", contact.other); }
    void OnOverlapBegin2D(Collider2D& other) override { Note("in ", other); }
    void OnOverlapStay2D(Collider2D&) override { ++stays; }
    void OnOverlapEnd2D(Collider2D& other) override { Note("out ", other); }

    std::vector<std::string> lines;
    int stays = 0;
    Vec3 normal{0};
    float speed = 0;
    std::function<void()> react;

private:
    void Note(const char* what, const Component& other) {
        // The line is stored before react runs, so a reaction that reads the log finds the event
        // that caused it.
        lines.push_back(what + other.Owner().Name());
        if (react) react();
    }
};

class PhysicsTest : public AppTest {
protected:
    PhysicsTest() { StartPhysicsModule(); }

    /// Runs frames that are one physics step long.
    static void Steps(int count) {
        // A frame of exactly one step's length keeps frames and physics steps in a ratio of one to
        // one, so tests can count steps.
        for (int i = 0; i < count; ++i) App::RunFrame(Time::PHYSICS_STEP);
    }

    template <class T>
    static T& Place(const std::string& name, Vec3 position = {}) {
        Object& object = Object::Create(name);
        // Moved before the component is added, so the component joins an object that already
        // stands in its place.
        object.SetPosition(position);
        return object.AddComponent<T>();
    }

    static BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size) {
        auto& box = Place<BoxCollider>(name, position);
        box.SetSize(size);
        return box;
    }

    /// A box whose top is the plane y = 0.
    static BoxCollider& Floor() { return Box("Floor", {0, -0.5f, 0}, {100, 1, 100}); }

    /// A body with a sphere of radius 0.5.
    static Body& Ball(const std::string& name, Vec3 position) {
        // The collider goes on before the body, so the body is never on the object without a
        // shape.
        return Place<SphereCollider>(name, position).Owner().AddComponent<Body>();
    }

    static SphereCollider& SphereOf(Body& body) { return *body.Owner().GetComponent<SphereCollider>(); }
    static TouchLog& Listen(Component& beside) { return beside.Owner().AddComponent<TouchLog>(); }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "at (" << arg.x << ", " << arg.y << ", " << arg[arg.length() - 1] << ")";
    // Compares straight-line distance, not each axis. The message prints the last component in
    // third place, so a Vec2 shows its y twice.
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace tests
