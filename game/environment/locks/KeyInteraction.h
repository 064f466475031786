#pragma once
// A key lying in the scene: using it hides the key's model and hands the player a key item spawned in its
// place; whatever the player held is dropped first. Restored as used, only the model stays hidden: the
// key item itself comes back with the item tracking.
//
//   {"type": "KeyInteraction", "_keyItem": "Items/CellarKey", "_keyMesh": "Key/Model"}

#include <memory>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/ISpawner.h"
#include "game/interaction/DisposeInteraction.h"

namespace MainGame::Items {
class Item;
}

namespace MainGame::Interaction {

class KeyInteraction final : public DisposeInteraction {
public:
    HUSH_CLONABLE(KeyInteraction)
    static void Describe(engine::Fields<KeyInteraction>& f) {
        f.Base<DisposeInteraction>()
            .Asset("_keyItem", &KeyInteraction::_keyItem)
            .Ref("_keyMesh", &KeyInteraction::_keyMesh);
    }

    KeyInteraction() = default;
    KeyInteraction(std::shared_ptr<const engine::ObjectTemplate> keyItem,
                   engine::Ref<engine::GameObject> keyMesh)
        : _keyItem(std::move(keyItem)), _keyMesh(std::move(keyMesh)) {}
    KeyInteraction(const KeyInteraction& other)
        : DisposeInteraction(other), _keyItem(other._keyItem), _keyMesh(other._keyMesh) {}

    // Called by the container; also applies the editor availability (InteractableEntity::Construct).
    void Construct(std::shared_ptr<ISpawner<Items::Item>> spawner);

    void OnCloned(const engine::CloneMap& map) override { map.Remap(_keyMesh); }

protected:
    void OnInteract(Character::Player& player) override;
    void OnDisposeInitialize() override;

private:
    void GetKey(Character::Player& player);
    void HideMesh();

    std::shared_ptr<const engine::ObjectTemplate> _keyItem;
    engine::Ref<engine::GameObject> _keyMesh;
    std::shared_ptr<ISpawner<Items::Item>> _spawner;
};

}  // namespace MainGame::Interaction
