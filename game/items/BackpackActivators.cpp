/*
 * Spends charges and starts the matching gadget. The base class finds the kind's counter in the
 * shared model and holds on to it; the three subclasses first check that their gadget exists and
 * is free, then start it and call Spend. The order of starting and spending differs between them,
 * and it decides which count a gadget receives.
 */
#include "game/items/BackpackActivators.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "engine/math/Math.h"
#include "game/items/traps/TrapHandler.h"
#include "game/player/gadgets/PetardsHandler.h"
#include "game/player/gadgets/SleepingSprayHandler.h"

namespace MainGame::Items {

// The lookup goes through _backpackModel, since the parameter is empty after the move. That relies
// on _backpackModel being declared before _model in the class.
BackpackCounterActivator::BackpackCounterActivator(std::shared_ptr<BackpackModel> model,
                                                   BackpackItemType type)
    : _backpackModel(engine::NotNull(std::move(model), "model")),
      _type(type),
      _model(_backpackModel->Find(type)) {}

BackpackItemModel* BackpackCounterActivator::Counter() const {
    // Only a missing counter is looked up again; _model is mutable so that the const Count can
    // fill it in.
    if (!_model) _model = _backpackModel->Find(_type);
    return _model.get();
}

int BackpackCounterActivator::Count() const {
    const BackpackItemModel* counter = Counter();
    return counter ? counter->Count : 0;
}

int BackpackCounterActivator::Spend() {
    BackpackItemModel* counter = Counter();
    if (!counter) return 0;
    // There is no floor at zero: spending at 0 gives -1, so callers must have asked CanUse before.
    return --counter->Count;
}

StickyTrapActivator::StickyTrapActivator(std::shared_ptr<BackpackModel> model,
                                         std::shared_ptr<Traps::TrapHandler> trapHandler,
                                         engine::Transform* itemPoint)
    : BackpackCounterActivator(std::move(model), BackpackItemType::StickyTrap),
      _trapHandler(std::move(trapHandler)),
      _itemPoint(itemPoint) {}

void StickyTrapActivator::Use() {
    if (!_trapHandler || !_itemPoint) return;
    const engine::Vector3 up{0, 1, 0};
    const engine::Vector3 forward = _itemPoint->forward();
    // The view direction along the ground, its length kept.
    const engine::Vector3 flat =
        forward - up * (engine::Vector::Dot(forward, up) / engine::Vector::Dot(up, up));
    const engine::Quaternion rotation = engine::Rotation::LookRotation(flat, up);
    // With forward (0, -0.6, 0.8), flat is (0, 0, 0.8) and the trap lies at the item point plus
    // (0, -0.175, -0.14). The steeper the view, the shorter the horizontal shift.
    const engine::Vector3 position = _itemPoint->position() - flat * 0.175f - up * 0.175f;
    if (!_trapHandler->CreateTrap(Traps::TrapType::Sticky, forward, position, rotation, {1, 1, 1})) return;
    // The charge is taken by the Spend call inside this log statement, so removing the log would
    // make traps free.
    engine::Log::Info(engine::Format("Use StickyTrap, charges: {0}", Spend()));
}

SleepingSprayActivator::SleepingSprayActivator(
    std::shared_ptr<BackpackModel> model, std::shared_ptr<Character::SleepingSprayHandler> sprayActivation,
    std::shared_ptr<Character::PetardsHandler> petardsHandler)
    : BackpackCounterActivator(std::move(model), BackpackItemType::SleepingSpray),
      _sprayActivation(std::move(sprayActivation)),
      _petardsHandler(std::move(petardsHandler)) {}

void SleepingSprayActivator::Use() {
    if (!_sprayActivation) return;
    if (_sprayActivation->IsSpray() || (_petardsHandler && _petardsHandler->IsLaunching())) return;
    // Spent before activation, so the handler receives what is left: 1 when there were 2.
    const int charges = Spend();
    _sprayActivation->Activate(charges);
    engine::Log::Info(engine::Format("Use SleepingSpray, charges: {0}", charges));
}

PetardsActivator::PetardsActivator(std::shared_ptr<BackpackModel> model,
                                   std::shared_ptr<Character::PetardsHandler> petardsHandler,
                                   std::shared_ptr<Character::SleepingSprayHandler> sprayActivation)
    : BackpackCounterActivator(std::move(model), BackpackItemType::PetardBox),
      _petardsHandler(std::move(petardsHandler)),
      _sprayActivation(std::move(sprayActivation)) {}

void PetardsActivator::Use() {
    if (!_petardsHandler) return;
    if (_petardsHandler->IsLaunching() || (_sprayActivation && _sprayActivation->IsSpray())) return;
    // Unlike the spray, the handler receives the count before spending: 2 when there were 2, and
    // the log line below then takes one and prints 1.
    _petardsHandler->Activate(Count());
    engine::Log::Info(engine::Format("Use PetardBox, charges: {0}", Spend()));
}

}  // namespace MainGame::Items
