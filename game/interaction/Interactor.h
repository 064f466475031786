#pragma once
// Decides what the player looks at and may use. While the player's sensor reports interactables nearby it
// casts a ray from the main camera every PlayerData.UpdateDelay milliseconds of scaled game time (so it
// stands still while the game is paused) and keeps the first interactable hit as its target when that is
// available or visible.
//
// The ray:
//   _raycastMask      every layer but "Overlay", "Ignore Raycast", "ClimbingPeak", "InvisibleWall", "Player",
//                     "CharacterOnly", "Push", "KnockTrigger": those are transparent, everything else blocks.
//   _interactionMask  "Interaction" and "InteractionView": only a hit on these can become the target.
// Trigger colliders are hit like solid ones unless their layer is excluded: interaction volumes are often
// triggers, and the layers that must not catch the ray (the player's own sensor, knock triggers) are
// excluded by name.
//
// Events: OnGetInSight(new target) also when it replaces another one (no OnGetOutSight then);
// OnGetOutSight(dropped target); OnInteractableUpdated(target) when the same target's availability,
// visibility or data changed.

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "game/core/AsyncExtensions.h"
#include "game/interaction/IInteractable.h"

namespace MainGame::Data::Characters {
class PlayerData;
}

namespace MainGame::Interaction {

class InteractableSensor;

class Interactor final : public engine::IInitializable, public engine::IDisposable {
public:
    // Takes the scene's main camera now; without one no ray is cast. Both arguments must outlive the
    // interactor (the sensor is a scene object of the player's scene, the data a container service).
    Interactor(InteractableSensor& sensor, const Data::Characters::PlayerData& data);
    ~Interactor() override;
    Interactor(const Interactor&) = delete;
    Interactor& operator=(const Interactor&) = delete;

    engine::Event<IInteractable&> OnGetInSight;
    engine::Event<IInteractable&> OnGetOutSight;
    engine::Event<IInteractable&> OnInteractableUpdated;

    // Runs the first target update at once, then polls until disposed.
    void Initialize() override;
    // Stops polling and the sensor subscription; raises nothing.
    void Dispose() override;

    [[nodiscard]] bool IsActive() const { return _isActive; }
    // Stores the value and drops a held target (OnGetOutSight) for either value, changed or not.
    void SetIsActive(bool value);
    // The target, or null.
    [[nodiscard]] IInteractable* AvailableTarget() const { return _availableTarget.Get(); }

    // Uses the target when there is one and it is available right now.
    bool TryInteract(Character::Player& player);

private:
    engine::Task<> CheckTargetLoop(engine::CancellationToken token);
    void UpdateTarget();
    [[nodiscard]] IInteractable* CastForInteractable() const;
    void SetAvailableTarget(IInteractable* target);
    void DropTarget();
    void InteractableExit();

    engine::Ref<engine::Camera> _camera;
    InteractableSensor& _sensor;
    const Data::Characters::PlayerData& _data;
    Extensions::Async::AsyncExtensions::Source _token;
    engine::Ref<IInteractable> _availableTarget;
    const IEntityData* _lastEntityData = nullptr;
    bool _lastAvailable = false;
    bool _lastVisible = false;
    bool _isActive = true;
    bool _continueUpdate = true;
    int _raycastMask = 0;
    int _interactionMask = 0;
    engine::Subscription _exitSubscription;
};

}  // namespace MainGame::Interaction
