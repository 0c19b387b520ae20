#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Global.h"
#include "engine/core/TypeName.h"
#include "game/Game.h"

namespace game::inline frame {

/// Base of a component `T` of which there is one, known to `T` alone. A later copy destroys its own object, at the end
/// of the frame. An override of `OnCreated` or `OnDestroyed` calls the base first.
template <class T>
class Singleton;
template <class T>
class MonoSingleton;
template <class T>
class Manager;

template <class T>
class PrivateSingleton : public Component {
public:
    void OnCreated() override {
        if (!Instance()) SetInstance(static_cast<T*>(this));
        if (!IsInstance()) Owner().Destroy();
    }

    void OnDestroyed() override {
        if (IsInstance()) SetInstance(nullptr);
    }

protected:
    static Handle<T> Instance() { return Global<Slot>().instance; }
    static void SetInstance(Handle<T> instance) { Global<Slot>().instance = instance; }
    /// False for a copy that is about to go.
    bool IsInstance() const { return Instance().Get() == this; }

private:
    PrivateSingleton() = default;
    friend T;
    friend class Singleton<T>;
    friend class MonoSingleton<T>;

    struct Slot {
        Handle<T> instance;
    };
};

/// The same, with an `Instance()` that everyone may read.
template <class T>
class Singleton : public PrivateSingleton<T> {
public:
    using PrivateSingleton<T>::Instance;

private:
    Singleton() = default;
    friend T;
    friend class Manager<T>;
};

/// A single instance that is found, or made, when it is first needed.
template <class T>
class MonoSingleton : public PrivateSingleton<T> {
public:
    void OnDestroyed() override {
        Global<Permission>().canCreateInstance = false;
        PrivateSingleton<T>::OnDestroyed();
    }

protected:
    /// Once any `T` has been destroyed none is made again, so this may be empty.
    static Handle<T> Instance() {
        using Base = PrivateSingleton<T>;
        if (!Base::Instance()) Base::SetInstance(Object::FindComponent<T>());
        if (!Base::Instance() && Global<Permission>().canCreateInstance)
            Base::SetInstance(Object::Create(TypeName(typeid(T))).template AddComponent<T>());
        return Base::Instance();
    }

private:
    MonoSingleton() = default;
    friend T;

    struct Permission {
        bool canCreateInstance = true;
    };
};

/// A single instance that a room sets up, and that tells the room when it may have to grow.
template <class T>
class Manager : public Singleton<T> {
public:
    virtual void Initialize() = 0;

    Event<> OnRoomExpandableActionComplete;

protected:
    void NotifyRoomController() const { OnRoomExpandableActionComplete.Raise(); }

private:
    Manager() = default;
    friend T;
};

/// Base of a component `T` of which there is one for each key.
template <class Key, class T>
class Multiton : public Component {
public:
    static Handle<T> GetInstance(const Key& key) {
        for (const Handle<T>& instance : Global<Registry>().instances) {
            if (static_cast<Multiton&>(*instance).registeredKey == key) return instance;
        }
        return nullptr;
    }

    /// In the order they came.
    static std::vector<Handle<T>> GetAllInstances() { return Global<Registry>().instances; }

    void OnDestroyed() override { std::erase(Global<Registry>().instances, static_cast<T*>(this)); }

protected:
    /// For `OnCreated`. If the key is taken, this copy destroys its own object.
    void AddInstance(const Key& key) {
        registeredKey = key;
        if (GetInstance(key)) return Owner().Destroy();
        Global<Registry>().instances.emplace_back(static_cast<T*>(this));
    }

private:
    Multiton() = default;
    friend T;

    struct Registry {
        std::vector<Handle<T>> instances;
    };

    Key registeredKey{};
};

}  // namespace game::inline frame
