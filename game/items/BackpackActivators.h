#pragma once
// What spends one charge of each backpack consumable. Each activator keeps the counter object the run's
// model held when the scene's backpack was built (or, when the model had none yet, the first it finds), so
// a load or clear of the model never reaches a scene that is still playing.
//
// Use() does not test CanUse: the player's actions ask Backpack::CanUseItem first. The spray and the
// petards exclude each other: neither starts while the other runs.

#include <memory>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/items/BackpackModel.h"

namespace MainGame::Character {
class SleepingSprayHandler;
class PetardsHandler;
}  // namespace MainGame::Character
namespace MainGame::Traps {
class TrapHandler;
}

namespace MainGame::Items {

class IBackpackItemActivator {
public:
    virtual ~IBackpackItemActivator() = default;
    [[nodiscard]] virtual int Count() const = 0;
    [[nodiscard]] virtual bool CanUse() const = 0;
    virtual void Use() = 0;
};

// Count and CanUse over the kind's counter.
class BackpackCounterActivator : public IBackpackItemActivator {
public:
    BackpackCounterActivator(std::shared_ptr<BackpackModel> model, BackpackItemType type);
    [[nodiscard]] int Count() const override;
    [[nodiscard]] bool CanUse() const override { return Count() > 0; }

protected:
    // Down by one and returns the new count.
    int Spend();

private:
    [[nodiscard]] BackpackItemModel* Counter() const;

    std::shared_ptr<BackpackModel> _backpackModel;
    BackpackItemType _type;
    mutable std::shared_ptr<BackpackItemModel> _model;
};

// Lays a sticky trap in front of the player's feet, from the item point. A trap that could not be made
// (no template) spends nothing and logs no use.
class StickyTrapActivator final : public BackpackCounterActivator {
public:
    StickyTrapActivator(std::shared_ptr<BackpackModel> model, std::shared_ptr<Traps::TrapHandler> trapHandler,
                        engine::Transform* itemPoint);
    void Use() override;

private:
    std::shared_ptr<Traps::TrapHandler> _trapHandler;
    engine::Ref<engine::Transform> _itemPoint;
};

class SleepingSprayActivator final : public BackpackCounterActivator {
public:
    SleepingSprayActivator(std::shared_ptr<BackpackModel> model,
                           std::shared_ptr<Character::SleepingSprayHandler> sprayActivation,
                           std::shared_ptr<Character::PetardsHandler> petardsHandler);
    void Use() override;

private:
    std::shared_ptr<Character::SleepingSprayHandler> _sprayActivation;
    std::shared_ptr<Character::PetardsHandler> _petardsHandler;
};

class PetardsActivator final : public BackpackCounterActivator {
public:
    PetardsActivator(std::shared_ptr<BackpackModel> model,
                     std::shared_ptr<Character::PetardsHandler> petardsHandler,
                     std::shared_ptr<Character::SleepingSprayHandler> sprayActivation);
    void Use() override;

private:
    std::shared_ptr<Character::PetardsHandler> _petardsHandler;
    std::shared_ptr<Character::SleepingSprayHandler> _sprayActivation;
};

}  // namespace MainGame::Items
