/*
 * Joins the body, the hands, the head bob and the sounds by forwarding calls down and events up.
 * Movement goes to the body first, and the speed the body then reports drives the head bob; the
 * beat of that bob comes back through Step, which picks a climbing or a ground footstep. Inventory
 * and body events get their sound or speed change before the matching player event is raised, so
 * listeners find the effects in place. The handlers are connected from construction until Dispose,
 * and Initialize is a separate step that attaches the camera.
 */
#include "game/player/Player.h"

#include "engine/async/WhenAll.h"
#include "game/core/AsyncExtensions.h"
#include "game/interaction/HeavyItem.h"
#include "game/interaction/InteractableEntity.h"
#include "game/player/CameraMotion.h"
#include "game/player/InputSystem.h"

namespace MainGame::Character {

Player::Player(Input::InputSystem& input, PlayerBindings& bindings, ICharacterInventory& inventory,
               CameraMotion* cameraMotion, CameraShake& cameraShake, IPlayerSound& sound,
               IPickupPhrases& pickupPhrases)
    : _input(input),
      _playerBody(bindings.Body()),
      _cameraMotion(cameraMotion),
      _cameraShake(cameraShake),
      _sound(sound),
      _bindings(bindings),
      _inventory(inventory),
      _pickupPhrases(pickupPhrases),
      _head(bindings.Head()),
      _token(std::make_unique<engine::CancellationTokenSource>()) {
    // The body is the one binding that must be present. The throw comes before the first
    // connection, so no handler is left pointing at a half-built player.
    if (!_playerBody) throw engine::ArgumentNullException("The player bindings have no body");
    _subscriptions.push_back(cameraShake.OnStep.Connect([this] { Step(); }));
    _subscriptions.push_back(_inventory.OnPickup.Connect([this](Items::Item& item) { PickedUp(item); }));
    _subscriptions.push_back(_inventory.OnDrop.Connect([this](Items::Item& item) { Droped(item); }));
    _subscriptions.push_back(_playerBody->OnCrouch.Connect([this] { Crouched(); }));
    _subscriptions.push_back(_playerBody->OnStandUp.Connect([this] { StandedUp(); }));
    _subscriptions.push_back(_playerBody->OnFall.Connect([this] { Fall(); }));
}

Player::~Player() {
    Dispose();
}

void Player::Initialize() {
    engine::Transform* point = CameraPoint();
    if (!_cameraMotion || !point) return;
    _cameraMotion->WarpRotationTo(point->position(), point->rotation(), point);
    _cameraMotion->SetRotationTarget(point);
}

void Player::Dispose() {
    // The destructor disposes too, so an explicit Dispose followed by destruction must cancel the
    // source just once.
    if (_disposed) return;
    _disposed = true;
    // Connections go before the cancellation, so no fall event can start another animation on a
    // source that is already cancelled.
    _subscriptions.clear();
    Extensions::Async::AsyncExtensions::CancelAndDispose(_token.get());
}

engine::Transform* Player::CameraPoint() const {
    return _bindings ? _bindings->CameraPoint() : nullptr;
}
engine::Transform* Player::CameraRoot() const {
    return _bindings ? _bindings->CameraRoot() : nullptr;
}
engine::Transform* Player::CatchPoint() const {
    return _playerBody ? _playerBody->CatchPoint() : nullptr;
}
engine::Vector3 Player::Position() const {
    return _playerBody ? _playerBody->Position() : engine::Vector3{};
}
engine::Quaternion Player::Rotation() const {
    return _playerBody ? _playerBody->Rotation() : engine::Quaternion{1, 0, 0, 0};
}
bool Player::IsCrouching() const {
    return _playerBody && _playerBody->IsCrouching();
}
bool Player::IsClimbing() const {
    return _playerBody && _playerBody->IsClimbing();
}
bool Player::IsGrounded() const {
    return _playerBody && _playerBody->IsGrounded();
}
engine::Rigidbody* Player::Rigidbody() const {
    return _playerBody ? _playerBody->Rigidbody() : nullptr;
}
engine::Vector3 Player::HeadPosition() const {
    return _head ? _head->position() : Position();
}

void Player::Move(float forward, float side) {
    PlayerBody* body = _playerBody.Get();
    CameraShake* shake = _cameraShake.Get();
    if (!body) return;
    // Zeros are sent rather than nothing, so the body and the head bob are both told to stop.
    // _locked starts out true, so a new player gets zeros until ChangeLockState or SetLocked
    // clears it.
    if (_locked) {
        body->Move(0, 0);
        if (shake) shake->Move(0);
        return;
    }
    // With forward 1 and side 0 the body receives forward 0 and side 1.
    if (_inverseMovement) std::swap(forward, side);
    body->Move(forward, side);
    if (shake) shake->Move(body->VelocityMagnitude());
}

void Player::SetMovementEnabled(bool enabled) {
    if (PlayerBody* body = _playerBody.Get()) body->SetMovementEnabled(enabled);
    if (CameraShake* shake = _cameraShake.Get()) {
        if (enabled) {
            shake->Enable();
        } else {
            shake->Disable();
        }
    }
}

// Each state sets movement and the lock flag afresh, so the previous state does not matter for
// them. The held item differs: LockFull hides it and, in this switch, only Unlock shows it, so
// going from LockFull to LockMovement leaves it hidden.
void Player::ChangeLockState(PlayerLock lock) {
    switch (lock) {
        case PlayerLock::Unlock:
            SetMovementEnabled(true);
            ShowItem();
            _locked = false;
            break;
        case PlayerLock::LockMovement:
            SetMovementEnabled(false);
            _locked = false;
            break;
        case PlayerLock::LockInteraction:
            SetMovementEnabled(true);
            _locked = false;
            break;
        case PlayerLock::LockFull:
            SetMovementEnabled(false);
            HideItem();
            _locked = true;
            break;
    }
}

void Player::SetDeepWater(bool inDeepWater) {
    // Repeated values stop here, so OnDeepWaterChanged fires on real changes only, and entering
    // twice does not stand the player up again.
    if (inDeepWater == _isInDeepWater) return;
    _isInDeepWater = inDeepWater;
    if (PlayerBody* body = _playerBody.Get()) {
        body->SetSlowZone(inDeepWater);
        if (inDeepWater) StandUp();
    }
    OnDeepWaterChanged.Invoke();
}

void Player::StandUp() {
    if (PlayerBody* body = _playerBody.Get()) body->StandUp();
}

void Player::ToggleCrouch() {
    PlayerBody* body = _playerBody.Get();
    if (!body) return;
    if (body->IsCrouching()) {
        body->StandUp();
    } else {
        body->Crouch();
    }
}

void Player::SetActive(bool active) {
    if (PlayerBody* body = _playerBody.Get()) body->SetActive(active);
}

void Player::SetCameraRotation(float x, float y) {
    if (_cameraMotion) _cameraMotion->SetRotation(x, y);
}

void Player::SetPosition(const engine::Vector3& position) {
    if (PlayerBody* body = _playerBody.Get()) body->SetPosition(position);
}
void Player::SetRotation(const engine::Quaternion& rotation) {
    if (PlayerBody* body = _playerBody.Get()) body->SetRotation(rotation);
}
void Player::SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (PlayerBody* body = _playerBody.Get()) body->SetPositionAndRotation(position, rotation);
}

bool Player::TryReceive(Items::Item& item) {
    if (!_inventory.TryReceive(item)) return false;
    // Looked up after the inventory has accepted the item. An item with no entity or no data is
    // still received; just the phrase is skipped.
    const Interaction::InteractableEntity* entity = _inventory.Entity(item);
    const IEntityData* data = entity ? entity->Data() : nullptr;
    if (data) _pickupPhrases.PlayPhrase(data->Id());
    return true;
}

void Player::Step() {
    // A beat that arrives with both input axes at zero is dropped, so a body moved by something
    // else makes no footsteps.
    if (_input.ForwardMovement() == 0 && _input.SideMovement() == 0) return;
    PlayerBody* body = _playerBody.Get();
    if (!body) return;
    // Climbing is tested first and wins over standing on the ground; a body that does neither,
    // such as one in mid-air, makes no step.
    if (const ClimbingData* data = body->GetClimbingData()) {
        const ClimbingData copy = *data;  // listeners may end the climb
        _sound.ClimbStep(copy);
        OnClimbStep.Invoke(copy);
    } else if (body->IsGrounded()) {
        _sound.Step(body->IsCrouching());
        OnStep.Invoke();
    }
}

Interaction::HeavyItem* Player::HeavyOf(Items::Item& item) const {
    const Interaction::InteractableEntity* entity = _inventory.Entity(item);
    return entity ? entity->GetComponent<Interaction::HeavyItem>() : nullptr;
}

void Player::PickedUp(Items::Item& item) {
    auto* heavy = HeavyOf(item);
    if (heavy && _playerBody) {
        heavy->ChangeSpeed(*_playerBody);
        _sound.HeavyPickup();
    } else {
        _sound.Pickup();
    }
    OnPickup.Invoke(item);
}

void Player::Droped(Items::Item& item) {
    auto* heavy = HeavyOf(item);
    if (heavy && _playerBody) heavy->SetDefaultSpeed(*_playerBody);
    OnDropItem.Invoke(item);
}

void Player::Crouched() {
    _sound.Crouch();
    OnCrouch.Invoke();
}

void Player::StandedUp() {
    _sound.StandUp();
    OnStandUp.Invoke();
}

void Player::Fall() {
    _sound.Fall();
    OnFall.Invoke();
    // Forget lets the animation run on its own, so this handler does not wait for it. The token is
    // what ends it when the player is disposed.
    FallAnimation(_token->Token()).Forget();
}

// The token is taken by value because the coroutine can outlive the call that started it. The bob
// and the camera bounce are each optional and are awaited together, not in turn; with neither, the
// list is empty.
engine::Task<> Player::FallAnimation(engine::CancellationToken token) {
    std::vector<engine::Task<>> animations;
    if (CameraShake* shake = _cameraShake.Get()) animations.push_back(shake->FallAnimation(token));
    if (_bindings) {
        if (ICameraBounce* bounce = _bindings->CameraBounce()) animations.push_back(bounce->Play(token));
    }
    co_await engine::WhenAll(std::move(animations));
}

}  // namespace MainGame::Character
