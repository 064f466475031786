#pragma once
// A hidden trinket of a location. The player's use takes it: it is collected for good, its model vanishes
// and it leaves the interaction layer. Its state is saved by its SerializeCollectable and restored by the
// scene's SceneCollectables; the look follows the state at Initialize.
//
//   {"type": "CollectableItem", "_mesh": "Trinket/Model", "_data": "Data/Trinket"}

#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/game_state/save/CollectableState.h"
#include "game/interaction/InteractableEntity.h"
#include "game/save/StateSwitcher.h"

namespace MainGame::Items {

class CollectableItem final : public Interaction::InteractableEntity,
                              public Interaction::IInteractableSwitcher<Serialization::CollectableState>,
                              public Interaction::IStateSwitcher<Serialization::CollectableState> {
public:
    HUSH_CLONABLE(CollectableItem)
    static void Describe(engine::Fields<CollectableItem>& f) {
        f.Base<Interaction::InteractableEntity>().Ref("_mesh", &CollectableItem::_mesh);
    }

    CollectableItem() = default;
    // For objects made in code: the model shown while the trinket is available.
    explicit CollectableItem(engine::Ref<engine::GameObject> mesh) : _mesh(std::move(mesh)) {}
    CollectableItem(const CollectableItem& other);

    // The player took it.
    engine::Event<> OnCollect;

    [[nodiscard]] engine::Event<Serialization::CollectableState>& OnChangeState() override {
        return _onChangeState;
    }
    [[nodiscard]] Serialization::CollectableState StateTitle() const override { return _state; }
    [[nodiscard]] bool IsCollected() const { return _state == Serialization::CollectableState::Collected; }

    // Hides the icon; a collected trinket becomes unavailable.
    void Initialize() override;
    void OnCollectedInitialize();
    // Sets the state only; the look follows at Initialize.
    void MoveToState(Serialization::CollectableState state) override;
    // Collected, OnChangeState, OnCollect, then unavailable.
    void Interact(Character::Player& actor) override;

protected:
    // The icon stays hidden; the model shows exactly while available; the object is on "Interaction" while
    // available, "Ignore Raycast" when not.
    void OnAvailableChange() override;

private:
    engine::Ref<engine::GameObject> _mesh;
    Serialization::CollectableState _state = Serialization::CollectableState::Available;
    engine::Event<Serialization::CollectableState> _onChangeState;
};

}  // namespace MainGame::Items
