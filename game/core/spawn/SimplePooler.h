#pragma once
// Reusable scene objects made from one template. A pool hands its objects out and takes them back instead
// of destroying them; showing, hiding and resetting them is the work of its owner's OnGet, OnSpawn and
// OnReturn handlers. It has no capacity limit and never destroys an object.
//
//   auto doors = std::make_unique<SimplePooler<CellDoor>>(_doorTemplate,
//                                                         std::make_shared<SimpleFactory<CellDoor>>());
//   doors->OnGet.Subscribe([](CellDoor& door) { door.gameObject().SetActive(true); });
//
// Main thread only.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Exception.h"
#include "engine/scene/Ref.h"
#include "game/core/spawn/SpawnedComponent.h"

namespace engine {
class ObjectTemplate;
}

namespace MainGame::Spawn {

// Makes one object from a template.
template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual T& Create(const engine::ObjectTemplate& original) = 0;
};

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    engine::Event<T&> OnGet;
    engine::Event<T&> OnSpawn;
    engine::Event<T&> OnReturn;

    virtual T& Get() = 0;
    virtual void Return(T* obj) = 0;
};

// A plain copy of the template: a root of the active scene, nothing injected.
template <class T>
class SimpleFactory final : public IFactory<T> {
public:
    T& Create(const engine::ObjectTemplate& original) override {
        return spawn_detail::ComponentOf<T>(spawn_detail::InstantiatePlain(original), original);
    }
};

template <class T>
class SimplePooler final : public IPool<T> {
public:
    // Throws ArgumentNullException "Pooling objects cannot be null" for a missing template.
    SimplePooler(std::shared_ptr<const engine::ObjectTemplate> poolingObject,
                 std::shared_ptr<IFactory<T>> factory)
        : _factory(std::move(factory)), _poolingObject(std::move(poolingObject)) {
        if (!_poolingObject) throw engine::ArgumentNullException("Pooling objects cannot be null");
    }

    // The objects currently handed out: made and not waiting. One the scene destroyed is out of play.
    [[nodiscard]] int EnabledCount() const {
        return static_cast<int>(
            std::count_if(_createdObjects.begin(), _createdObjects.end(), [this](const engine::Ref<T>& ref) {
                const T* obj = ref.Get();
                return obj && !Waits(*obj);
            }));
    }

    // The object returned longest ago, else a new one. A waiting object the scene destroyed meanwhile is
    // passed over: handing it out would give the owner a dead object.
    T& Get() override {
        while (!_returnedObjects.empty()) {
            engine::Ref<T> waiting = _returnedObjects.front();
            _returnedObjects.erase(_returnedObjects.begin());
            if (T* obj = waiting.Get()) {
                this->OnGet.Invoke(*obj);
                return *obj;
            }
        }
        return CreateNew();
    }

    // Null, or an object that already waits, is ignored. Objects of other pools are taken as they are.
    void Return(T* obj) override {
        if (!obj || Waits(*obj)) return;
        _returnedObjects.emplace_back(obj);
        this->OnReturn.Invoke(*obj);
    }

    // Every object still out, in making order, comes back.
    void ReturnAll() {
        const std::vector<engine::Ref<T>> created = _createdObjects;
        for (const auto& ref : created) {
            T* obj = ref.Get();
            if (obj) Return(obj);
        }
    }

private:
    [[nodiscard]] bool Waits(const T& obj) const {
        return std::any_of(_returnedObjects.begin(), _returnedObjects.end(),
                           [&obj](const engine::Ref<T>& waiting) { return waiting.Get() == &obj; });
    }

    // A new object starts handed out: it is never put on the waiting list here.
    T& CreateNew() {
        T& obj = _factory->Create(*_poolingObject);
        _createdObjects.emplace_back(&obj);
        this->OnSpawn.Invoke(obj);
        this->OnGet.Invoke(obj);
        return obj;
    }

    std::shared_ptr<IFactory<T>> _factory;
    std::shared_ptr<const engine::ObjectTemplate> _poolingObject;
    std::vector<engine::Ref<T>> _returnedObjects;  // oldest return first
    std::vector<engine::Ref<T>> _createdObjects;   // making order; never shrinks
};

}  // namespace MainGame::Spawn
