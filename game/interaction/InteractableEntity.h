#pragma once
// The base scene component of nearly every interactable: availability and visibility with their events, the
// world icon shown while available, and one TryApplyTo slot per kind of item target.
//
// A target prop asks the item in the player's hand whether it applies to it:
//   if (auto* item = actor.HeldItem(); item && item->TryApplyTo(*this, actor)) actor.DestroyItem();
// The base answers false; an item that fits overrides its slot and acts on the prop.

#include <memory>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/EntityData.h"
#include "game/interaction/IInteractable.h"
#include "game/interaction/ItemTargets.h"

namespace MainGame::Interaction {

class InteractableEntity : public engine::Behaviour, public virtual IInteractable {
public:
    static void Describe(engine::Fields<InteractableEntity>& f) {
        f.Ref("_icon", &InteractableEntity::_icon)
            .Asset("_data", &InteractableEntity::_data)
            .Field("_isAvailable", &InteractableEntity::_isAvailable)
            .Field("_isVisible", &InteractableEntity::_isVisible)
            .Field("_isVisibleAvailableOnly", &InteractableEntity::_isVisibleAvailableOnly);
    }

    engine::Event<bool> OnAvailableChanged;
    engine::Event<bool> OnVisibleChanged;

    // Called by the container: applies the editor availability once through the setter, so the icon, the
    // visibility, the layer and the listeners start in step with it.
    void Construct() { SetIsAvailable(_isAvailable); }

    [[nodiscard]] const IEntityData* Data() const override { return _data.get(); }
    [[nodiscard]] bool IsAvailable() const final { return _isAvailable; }
    [[nodiscard]] bool IsVisible() const final { return _isVisible; }

    // Runs every effect and event even when the value does not change: icon, visibility (when it follows),
    // OnAvailableChange(), then OnAvailableChanged.
    void SetIsAvailable(bool value);
    // False, changing nothing, when visibility follows availability and `value` differs from it.
    bool TrySetVisible(bool value);

    virtual bool TryApplyTo(Workbench& target, Character::Player& actor);
    virtual bool TryApplyTo(YsoldeBeforeCureInteraction& target, Character::Player& actor);
    virtual bool TryApplyTo(YsoldeInvestigationInteraction& target, Character::Player& actor);
    virtual bool TryApplyTo(BurntTree& target, Character::Player& actor);
    virtual bool TryApplyTo(FuseBox& target, Character::Player& actor);
    virtual bool TryApplyTo(ReedBeds& target, Character::Player& actor);
    virtual bool TryApplyTo(CircusCannon& target, Character::Player& actor);
    virtual bool TryApplyTo(Fan& target, Character::Player& actor);
    virtual bool TryApplyTo(PipeNoValve& target, Character::Player& actor);
    virtual bool TryApplyTo(PlateValves& target, Character::Player& actor);
    virtual bool TryApplyTo(GasolineTank& target, Character::Player& actor);
    virtual bool TryApplyTo(Pump& target, Character::Player& actor);
    virtual bool TryApplyTo(StuckZipper& target, Character::Player& actor);
    virtual bool TryApplyTo(Chains& target, Character::Player& actor);
    virtual bool TryApplyTo(Cauldron& target, Character::Player& actor);
    virtual bool TryApplyTo(TableInteraction& target, Character::Player& actor);
    virtual bool TryApplyTo(BoomboxInteraction& target, Character::Player& actor);

protected:
    InteractableEntity() = default;
    // Copies the editor data; listeners stay with the original.
    InteractableEntity(const InteractableEntity& other);

    virtual void OnAvailableChange() {}
    // An interactable without an icon object has nothing to show or hide.
    void SetActiveIcon(bool active);

private:
    engine::Ref<engine::Transform> _icon;
    std::shared_ptr<const IEntityData> _data;
    bool _isAvailable = true;
    bool _isVisible = true;
    bool _isVisibleAvailableOnly = true;
};

class ICrossSceneDeactivator {
public:
    virtual ~ICrossSceneDeactivator() = default;
    virtual void Deactivate() = 0;
};

// Switches the interactable's whole object off when the saved cross-scene record places it elsewhere.
class DefaultDeactivator final : public engine::Behaviour, public ICrossSceneDeactivator {
public:
    HUSH_CLONABLE(DefaultDeactivator)
    static void Describe(engine::Fields<DefaultDeactivator>& f) {
        f.Ref("_interactable", &DefaultDeactivator::_interactable);
    }

    void Deactivate() override;

private:
    engine::Ref<InteractableEntity> _interactable;
};

}  // namespace MainGame::Interaction
