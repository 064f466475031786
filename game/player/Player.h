#pragma once
// The player character as the rest of the game sees it: the body, the hand inventory, the camera, the head
// bob, the player's sounds and the pick-up lines behind one object per gameplay scene. It applies lock
// states, turns movement input into body movement and step beats into footsteps, and re-raises the body's
// and the inventory's events.

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/core/IChangableTransform.h"
#include "game/core/IWayPoint.h"
#include "game/game_state/IMovable.h"
#include "game/game_state/PlayerLock.h"
#include "game/interaction/IDoorsOpening.h"
#include "game/player/CameraShake.h"
#include "game/player/ICharacterInventory.h"
#include "game/player/IItemStoring.h"
#include "game/player/IPickupPhrases.h"
#include "game/player/IPlayerSound.h"
#include "game/player/PlayerBindings.h"

namespace MainGame::Input {
class InputSystem;
}

namespace MainGame::Interaction {
class HeavyItem;
class IThrowable;
}  // namespace MainGame::Interaction

namespace MainGame::Character {

class CameraMotion;
class PlayerBindings;
class PlayerBody;

class Player final : public engine::IInitializable,
                     public engine::IDisposable,
                     public Items::IItemsTransmitting,
                     public Items::IItemStoring,
                     public IMovable,
                     public AntagonistBrain::Movement::IChangableTransform,
                     public Interaction::IDoorsOpening,
                     public AntagonistBrain::IWayPoint {
public:
    // Every reference must outlive the player (scene objects of its scene, services of its container). A
    // null camera controller is allowed where there is no camera (tests).
    Player(Input::InputSystem& input, PlayerBindings& bindings, ICharacterInventory& inventory,
           CameraMotion* cameraMotion, CameraShake& cameraShake, IPlayerSound& sound,
           IPickupPhrases& pickupPhrases);
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    engine::Event<> OnCrouch;
    engine::Event<> OnStandUp;
    engine::Event<> OnStep;
    engine::Event<> OnFall;
    engine::Event<> OnDeepWaterChanged;
    engine::Event<const ClimbingData&> OnClimbStep;
    // OnPickup (IPickingUp): after the hands took an item.
    engine::Event<Items::Item&> OnDropItem;

    // Puts the camera rig at the camera point, under it, and makes the point its rotation target.
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool Locked() const { return _locked; }
    [[nodiscard]] bool IsInDeepWater() const { return _isInDeepWater; }
    [[nodiscard]] bool InverseMovement() const { return _inverseMovement; }

    [[nodiscard]] Items::Item* HeldItem() const override { return _inventory.HeldItem(); }
    [[nodiscard]] engine::Transform* ItemPoint() const override { return _inventory.ItemPoint(); }
    // The hands' key in the items record, "PlayerInventory".
    [[nodiscard]] std::string Id() const override { return _inventory.Id(); }
    [[nodiscard]] const PickedItemData& HeldItemData() const { return _inventory.HeldItemData(); }
    [[nodiscard]] engine::Transform* CameraPoint() const;
    [[nodiscard]] engine::Transform* CameraRoot() const;
    [[nodiscard]] engine::Transform* CatchPoint() const;
    [[nodiscard]] engine::Vector3 Position() const override;
    [[nodiscard]] engine::Quaternion Rotation() const override;
    [[nodiscard]] bool IsCrouching() const;
    [[nodiscard]] bool IsClimbing() const;
    [[nodiscard]] bool IsGrounded() const;
    [[nodiscard]] engine::Rigidbody* Rigidbody() const;
    [[nodiscard]] engine::Vector3 HeadPosition() const;
    [[nodiscard]] PlayerBody& Body() const { return *_playerBody; }

    [[nodiscard]] AntagonistBrain::InterestType InterestType() const override {
        return AntagonistBrain::InterestType::Player;
    }
    [[nodiscard]] float Weight() const override { return 1; }
    [[nodiscard]] bool Available() const override { return true; }
    [[nodiscard]] int Priority() const override { return 2; }
    [[nodiscard]] bool AutoOpen() const override { return false; }

    // Every physics step: zero while locked; with InverseMovement the two values trade places.
    void Move(float forward, float side) override;
    void ChangeLockState(PlayerLock lock);
    void SetLocked(bool locked) { _locked = locked; }
    void SetInverseMovement(bool inverse) { _inverseMovement = inverse; }
    // Deep water slows like a slowing zone and stands the player up when entering.
    void SetDeepWater(bool inDeepWater);
    void StandUp();
    void ToggleCrouch();
    void SetActive(bool active);
    void SetCameraRotation(float x, float y);
    void SetPosition(const engine::Vector3& position) override;
    void SetRotation(const engine::Quaternion& rotation) override;
    void SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation) override;

    // On success also says the item's first-pick-up line.
    [[nodiscard]] bool TryReceive(Items::Item& item) override;
    void ThrowItem(Interaction::IThrowable& throwable) { _inventory.ThrowItem(throwable); }
    [[nodiscard]] bool TryHandOverTo(Items::IItemsReciving& receiver) override {
        return _inventory.TryHandOverTo(receiver);
    }
    void DropItem() { _inventory.DropItem(); }
    void DropItem(float force) override { _inventory.DropItem(force); }
    void ShowItem() { _inventory.ShowItem(); }
    void HideItem() { _inventory.HideItem(); }
    void DestroyItem() { _inventory.DestroyItem(); }

private:
    void Step();
    [[nodiscard]] Interaction::HeavyItem* HeavyOf(Items::Item& item) const;
    void PickedUp(Items::Item& item);
    void Droped(Items::Item& item);
    void Crouched();
    void StandedUp();
    void Fall();
    engine::Task<> FallAnimation(engine::CancellationToken token);
    void SetMovementEnabled(bool enabled);

    Input::InputSystem& _input;
    engine::Ref<PlayerBody> _playerBody;
    CameraMotion* _cameraMotion;  // a service of the scene container
    engine::Ref<CameraShake> _cameraShake;
    IPlayerSound& _sound;
    engine::Ref<PlayerBindings> _bindings;
    ICharacterInventory& _inventory;
    IPickupPhrases& _pickupPhrases;
    engine::Ref<engine::Transform> _head;
    std::unique_ptr<engine::CancellationTokenSource> _token;

    std::vector<engine::Subscription> _subscriptions;
    bool _disposed = false;
    bool _locked = true;
    bool _isInDeepWater = false;
    bool _inverseMovement = false;
};

}  // namespace MainGame::Character
