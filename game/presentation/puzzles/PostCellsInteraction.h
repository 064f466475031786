#pragma once
// One numbered post-office cell of the wall (PostCells.h): using it while available raises OnInteract.
//
//   {"type": "PostCellsInteraction", "_data": "Entities/Cell2", "_cameraPoint": "Cell2/Eye",
//    "_itemPosition": "Cell2/Inside", "_meshRenderer": "Cell2/Front:MeshRenderer", "_label":
//    "Cell2/Number:TextMesh",
//    "_collider": "Cell2:BoxCollider", "_index": 2, "_code": 407}

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/interaction/InteractableEntity.h"

namespace MainGame::Puzzles {

class PostCellsInteraction final : public Interaction::InteractableEntity {
public:
    static void Describe(engine::Fields<PostCellsInteraction>& f) {
        f.Base<InteractableEntity>()
            .Ref("_cameraPoint", &PostCellsInteraction::_cameraPoint)
            .Ref("_itemPosition", &PostCellsInteraction::_itemPosition)
            .Ref("_meshRenderer", &PostCellsInteraction::_meshRenderer)
            .Ref("_label", &PostCellsInteraction::_label)
            .Ref("_collider", &PostCellsInteraction::_collider)
            .Field("_index", &PostCellsInteraction::_index)
            .Field("_code", &PostCellsInteraction::_code);
    }

    PostCellsInteraction() = default;
    PostCellsInteraction(const PostCellsInteraction& other);
    HUSH_CLONABLE(PostCellsInteraction)
    void OnCloned(const engine::CloneMap& map) override;

    engine::Event<PostCellsInteraction&> OnInteract;

    [[nodiscard]] engine::Transform* CameraPoint() const { return _cameraPoint.Get(); }
    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] int Code() const { return _code; }

    // Raises OnInteract while the cell is available.
    void Interact(Character::Player& actor) override;
    // Gives `item` the world pose of `_itemPosition`.
    void SetItem(engine::Transform& item) const;
    // The front and the number together.
    void SetActiveRenderer(bool active);
    void SetActiveCollider(bool active);

    // Tests and tools.
    void SetCell(int index, int code) {
        _index = index;
        _code = code;
    }

protected:
    // Writes the number on the label.
    void Awake() override;

private:
    engine::Ref<engine::Transform> _cameraPoint;
    engine::Ref<engine::Transform> _itemPosition;
    engine::Ref<engine::Renderer> _meshRenderer;
    engine::Ref<engine::TextMesh> _label;
    engine::Ref<engine::Collider> _collider;
    int _index = 0;
    int _code = 0;
};

}  // namespace MainGame::Puzzles
