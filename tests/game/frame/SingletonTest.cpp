/*
 * Checks who stays the instance among plain, lazy and keyed singletons: the first one holds its
 * place, a later rival is gone after the frames have run, and destroying the holder empties the
 * place. Handles are used throughout because they turn false once their object is destroyed, which
 * lets a test ask about a copy that no longer exists.
 */
#include "game/frame/Singleton.h"

#include "tests/support/AppTest.h"

namespace tests {
namespace {

using namespace game;

class Solo final : public Singleton<Solo> {};

class Lazy final : public MonoSingleton<Lazy> {
public:
    using MonoSingleton::Instance;
};

/// Asks for the lazy instance before that has been created.
class EarlyBird final : public Component {
public:
    void OnCreated() override { Lazy::Instance(); }
};

class Home final : public Multiton<int, Home> {
public:
    using Multiton::AddInstance;
};

template <class T>
Handle<T> Spawn() {
    return Object::Create("Spawned").AddComponent<T>();
}

using SingletonTest = AppTest;

TEST_F(SingletonTest, TheFirstStaysUntilItIsDestroyed) {
    const Handle<Solo> first = Spawn<Solo>(), copy = Spawn<Solo>();
    RunFrames();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(first && Solo::Instance() == first);

    first->Owner().DestroyNow();
    EXPECT_FALSE(Solo::Instance());
    const Handle<Solo> next = Spawn<Solo>();
    EXPECT_EQ(Solo::Instance().Get(), next.Get());
}

TEST_F(SingletonTest, ALazyOneIsMadeOnlyOnce) {
    EXPECT_EQ(Lazy::Instance()->Owner().Name(), "Lazy");
    Lazy::Instance()->Owner().DestroyNow();
    // Asking again after the destruction must not make a second one.
    EXPECT_FALSE(Lazy::Instance());
}

TEST_F(SingletonTest, ALazyOneFoundBeforeItsCreationKeepsItself) {
    ContentTypes::AddComponents<EarlyBird, Lazy>();
    // EarlyBird stands first so that it asks while the Lazy beside it is still waiting for its own
    // creation.
    const Handle<Object> authored = Make("{name: Authored, components: [EarlyBird, Lazy]}");
    RunFrames();
    ASSERT_TRUE(authored);
    EXPECT_EQ(&Lazy::Instance()->Owner(), authored.Get());
}

TEST_F(SingletonTest, EachKeyKeepsItsFirst) {
    const Handle<Home> first = Spawn<Home>(), copy = Spawn<Home>(), other = Spawn<Home>();
    // Only the copy under the taken key 1 has to go; key 2 is free.
    first->AddInstance(1);
    copy->AddInstance(1);
    other->AddInstance(2);
    RunFrames();
    EXPECT_FALSE(copy);
    EXPECT_EQ(Home::GetInstance(1).Get(), first.Get());

    first->Owner().DestroyNow();
    EXPECT_FALSE(Home::GetInstance(1));
    EXPECT_THAT(Home::GetAllInstances(), testing::ElementsAre(other.Get()));
}

}  // namespace
}  // namespace tests
