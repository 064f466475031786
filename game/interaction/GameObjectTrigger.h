#pragma once
// A volume that knows whether one given object is inside: only colliders on `_triggeringObject` itself
// count; the event carries that collider's transform.
//
//   {"type": "GameObjectTrigger", "_triggeringObject": "Cart"}   beside a trigger collider

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/interaction/ComponentTrigger.h"

namespace MainGame::Interaction {

class GameObjectTrigger final : public Environment::ComponentTrigger<engine::Transform> {
public:
    HUSH_CLONABLE(GameObjectTrigger)
    static void Describe(engine::Fields<GameObjectTrigger>& f) {
        f.Ref("_triggeringObject", &GameObjectTrigger::_triggeringObject);
    }

    GameObjectTrigger() = default;
    GameObjectTrigger(const GameObjectTrigger& other)
        : ComponentTrigger(other), _triggeringObject(other._triggeringObject) {}

    void SetTriggeringObject(engine::GameObject* object) {
        _triggeringObject = engine::Ref<engine::GameObject>(object);
    }
    [[nodiscard]] bool IsObjectInTrigger() const { return _isObjectInTrigger; }

    void OnCloned(const engine::CloneMap& map) override;

protected:
    [[nodiscard]] engine::Transform* TryGetComponent(engine::Collider& collider) const override;
    void Enter(engine::Transform&) override { _isObjectInTrigger = true; }
    void Exit(engine::Transform&) override { _isObjectInTrigger = false; }

private:
    engine::Ref<engine::GameObject> _triggeringObject;
    bool _isObjectInTrigger = false;
};

}  // namespace MainGame::Interaction
