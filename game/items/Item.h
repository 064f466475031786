#pragma once
// A physical object of a location that the player picks up, carries, stores, drops, throws and applies to
// puzzle targets. An item's kind is its entity data's id (`Data()->Id()`); the classes deriving from Item
// add only what a kind does beyond that (answering a target's TryApplyTo, a hook).
//
// An item is free in the world (available, dynamic body, layer "Interaction", under its default parent) or
// held (unavailable, kinematic body without collisions, under a holder's item point). Holders call
// ToRetentionState when they take it; every return to the world passes through ToDefaultState. Every move
// runs on the item's own mover, so a new move first stops the running one.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/TransformPoint.h"
#include "game/core/movement/PathMovement.h"
#include "game/interaction/InteractableEntity.h"
#include "game/items/IDestructable.h"
#include "game/items/IHintIgnore.h"
#include "game/items/PositionPreset.h"

namespace MainGame::Items {

class Item : public Interaction::InteractableEntity, public IDestructable<Item>, public Hints::IHintIgnore {
public:
    HUSH_CLONABLE(Item)
    static void Describe(engine::Fields<Item>& f);

    Item();
    // Copies the editor data; listeners and the running move stay with the original.
    Item(const Item& other);
    ~Item() override;

    // Asks the actor's hands to take the item; OnInteract() follows a success.
    void Interact(Character::Player& actor) override;
    // Nothing: no kind uses the item on the player.
    virtual void Apply(Character::Player& /*actor*/) {}

    [[nodiscard]] engine::Rigidbody* Body() const { return _body.Get(); }
    // The item's preset; an item without one (missing designer data) reads as a preset that allows no
    // holder, so nothing takes it.
    [[nodiscard]] const Data::Presets::PositionPreset& PositionPreset() const;
    [[nodiscard]] const std::string& ResourcesPath() const { return _resourcesPath; }
    [[nodiscard]] bool CanSave() const { return _canSave; }
    [[nodiscard]] engine::Transform* DefaultParent() const { return _defaultParent.Get(); }

    // Reparents keeping the world pose.
    void SetParent(engine::Transform* parent);
    // Remembers `parent` as the one the item returns to in the world, and reparents to it.
    void SetDefaultParent(engine::Transform* parent);
    // Every layer object to `layer`.
    void SetLayer(int layer);
    [[nodiscard]] engine::Vector3 GetDefaultScale() const;

    // Available, dynamic and colliding exactly while active; then OnItemActiveChange(active).
    void SwitchActivationTo(bool active);
    // Still and switched off: holders call it when they take the item.
    void ToRetentionState();
    // Back to the world: stops the move, default parent, object active, layer "Interaction", a scale tween
    // back to the default scale (not awaited), switched on.
    void ToDefaultState();
    // ToDefaultState, then `force` added once as a force (one fixed step of it).
    void Push(const engine::Vector3& force);
    // Object inactive (a broken item), then OnItemActiveChange(false).
    void Deactivate();
    void StopMovement();

    // The move into a holder: position, rotation and scale to `point` over `duration`, linearly. With
    // _invertOnCollection an item lying upside down is carried turned over about its x axis rather than
    // spun round; exactly half-way keeps the preset's rotation. Ends when the move ends or is stopped.
    engine::Task<> PickUpMove(float duration, Utils::Transformation::TransformPoint point);
    // Stops the running move, then moves position, rotation and scale to `point` over `duration`, linearly;
    // `action` runs only when the move completes.
    engine::Task<> Move(float duration, const Utils::Transformation::TransformPoint& point,
                        std::function<void()> action);

    // Tests and tools (the editor fills these from the template).
    void SetBody(engine::Rigidbody* body);
    void SetPositionPreset(std::shared_ptr<const Data::Presets::PositionPreset> preset);
    void SetLayerObjects(const std::vector<engine::GameObject*>& objects);
    void SetInvertOnCollection(bool invert) { _invertOnCollection = invert; }
    void SetResourcesPath(std::string path) { _resourcesPath = std::move(path); }
    [[nodiscard]] bool IsMoving() const { return _transformMovement->IsMoving(); }

protected:
    // After a successful pick-up by interaction.
    virtual void OnInteract() {}
    // When the item is switched on or off.
    virtual void OnItemActiveChange(bool /*active*/) {}

    void OnDestroy() override;

private:
    engine::Ref<engine::Rigidbody> _body;
    std::shared_ptr<const Data::Presets::PositionPreset> _positionPreset;
    std::vector<engine::Ref<engine::GameObject>> _itemLayerObjects;
    bool _canSave = true;
    bool _invertOnCollection = false;
    std::string _resourcesPath;
    std::unique_ptr<Presentation::PathMovement> _transformMovement;
    engine::Ref<engine::Transform> _defaultParent;
};

}  // namespace MainGame::Items
