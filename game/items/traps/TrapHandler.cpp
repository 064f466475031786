/*
 * Turns a request to lay a trap into a trap standing in the scene. CreateTrap fills a fresh
 * record, whose type picks the template and whose pose becomes the new object's pose, and only
 * then hands the record to the trap and starts its placement. A failure on the way comes back as a
 * null trap and then as false, with no object left behind.
 */
#include "game/items/traps/TrapHandler.h"

#include <utility>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/game_state/SceneTransfer.h"
#include "game/items/traps/StickyTrapBehaviour.h"
#include "game/items/traps/TrapsConfig.h"

namespace MainGame::Traps {

TrapsFactory::TrapsFactory(engine::Container& container, std::shared_ptr<const TrapsConfig> config)
    : _container(&container), _config(std::move(config)) {}

StickyTrapBehaviour* TrapsFactory::Create(const TrapData& trapData) {
    // A null config and a kind without a template end the same way, as an error in the log and a
    // null result.
    const auto prefab = _config ? _config->TryGetTrap(trapData.Type) : nullptr;
    if (!prefab) {
        engine::Log::Error("Trap Prefab Not Found");
        return nullptr;
    }
    engine::GameObject& object = engine::Content::Instantiate(*prefab, trapData.SelfPosition,
                                                              trapData.SelfRotation, nullptr, _container);
    auto* trap = object.GetComponent<StickyTrapBehaviour>();
    // The object is already in the scene here, so it is destroyed at once; trap is null and the
    // return below reports the failure.
    if (!trap) {
        engine::Log::Error("The trap template \"" + object.name() + "\" has no StickyTrapBehaviour");
        engine::DestroyImmediate(object);
    }
    return trap;
}

TrapHandler::TrapHandler(std::shared_ptr<TrapsFactory> factory,
                         std::shared_ptr<Scenes::SceneTransfer> sceneTransfer)
    : _factory(engine::NotNull(std::move(factory), "factory")), _sceneTransfer(std::move(sceneTransfer)) {}

bool TrapHandler::CreateTrap(TrapType type, const engine::Vector3& itemPointForward,
                             const engine::Vector3& position, const engine::Quaternion& rotation,
                             const engine::Vector3& localScale) {
    TrapData data;
    data.Id = engine::Random::NewGuid();
    data.Scene = _sceneTransfer ? _sceneTransfer->CurrentScene() : std::string();
    data.Type = type;
    data.SelfPosition = position;
    data.SelfRotation = rotation;
    StickyTrapBehaviour* trap = _factory->Create(data);
    if (!trap) return false;
    // The record is moved away only after Create has read it. Initialize comes before PlaceTrap
    // because it makes the mover that the mock-up's flight relies on.
    trap->Initialize(std::move(data));
    trap->PlaceTrap(itemPointForward, position, rotation, localScale);
    return true;
}

}  // namespace MainGame::Traps
