/*
 * Exchanges a key model in the scene for a spawned key item in the player's hands. A use marks the
 * interactable as used and then runs GetKey; a restore just hides the model.
 */
#include "game/environment/locks/KeyInteraction.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "game/items/Item.h"
#include "game/player/Player.h"

namespace MainGame::Interaction {

void KeyInteraction::Construct(std::shared_ptr<ISpawner<Items::Item>> spawner) {
    _spawner = std::move(spawner);
    InteractableEntity::Construct();
}

void KeyInteraction::OnInteract(Character::Player& player) {
    Dispose();
    GetKey(player);
}

void KeyInteraction::OnDisposeInitialize() {
    DisposeInteraction::OnDisposeInitialize();
    HideMesh();
}

void KeyInteraction::GetKey(Character::Player& player) {
    HideMesh();
    // The key appears where its model lay (the scene places the model; without one, at the interactable).
    const engine::Transform& place = _keyMesh ? _keyMesh->transform() : transform();
    // The hidden model still supplies the pose, since hiding only deactivates its object.
    Items::Item* key =
        _spawner ? _spawner->Spawn(_keyItem.get(), place.position(), place.rotation()) : nullptr;
    // Checked before the drop, so a failed spawn leaves the player holding what they had.
    if (!key) {
        engine::Log::Warning(name() + ": no key item to hand over", this);
        return;
    }
    // Dropping comes first so that the hands are free for the key.
    player.DropItem();
    (void)player.TryReceive(*key);
}

void KeyInteraction::HideMesh() {
    if (engine::GameObject* mesh = _keyMesh.Get()) mesh->SetActive(false);
}

}  // namespace MainGame::Interaction
