/*
 * Lets the player push an ore cart up and down its path and ends the interaction once a full cart
 * rolls down from the top stop. Push and Move choose a direction, MoveUp and MoveDown check
 * whether it is possible, and an unawaited coroutine then does the rolling under a fresh _token.
 * While it rolls, both the cart and its storage are switched off. Each coroutine checks Gone after
 * a wait before it touches the cart again, since the cart may have been destroyed meanwhile.
 */
#include "game/environment/cargo/CargoCart.h"

#include <cmath>

#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/ExtensionUtilities.h"
#include "game/player/Player.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;
using Extensions::Async::AsyncExtensions;

// _token and _destroyed are left out, so a copy does not share the running push of its source. The
// references are taken as they are and remapped in OnCloned; a new reference member needs a line
// in both places.
CargoCart::CargoCart(const CargoCart& other)
    : DisposeInteraction(other),
      _cargoStorage(other._cargoStorage),
      _cartFinalPoint(other._cartFinalPoint),
      _brakeAnimation(other._brakeAnimation),
      _failBrakeAnimation(other._failBrakeAnimation),
      _cargoMovement(other._cargoMovement),
      _forwardMoveIcon(other._forwardMoveIcon),
      _backwardMoveIcon(other._backwardMoveIcon),
      _endDisposeInteraction(other._endDisposeInteraction),
      _putInteraction(other._putInteraction),
      _defaultInteraction(other._defaultInteraction),
      _invalidInteraction(other._invalidInteraction),
      _lowSpeedFailed(other._lowSpeedFailed),
      _lowWeightFailed(other._lowWeightFailed),
      _cantMoveUp(other._cantMoveUp) {}

CargoCart::~CargoCart() {
    // OnDestroy makes the same call, so this one must cope with a _token that is already disposed.
    AsyncExtensions::CancelAndDispose(_token);
}

void CargoCart::OnCloned(const engine::CloneMap& map) {
    map.Remap(_cargoStorage);
    map.Remap(_cartFinalPoint);
    map.Remap(_brakeAnimation);
    map.Remap(_failBrakeAnimation);
    map.Remap(_cargoMovement);
    map.Remap(_forwardMoveIcon);
    map.Remap(_backwardMoveIcon);
    engine::CloneValues(_endDisposeInteraction, map);
    engine::CloneValues(_putInteraction, map);
    engine::CloneValues(_defaultInteraction, map);
    engine::CloneValues(_invalidInteraction, map);
    engine::CloneValues(_lowSpeedFailed, map);
    engine::CloneValues(_lowWeightFailed, map);
    engine::CloneValues(_cantMoveUp, map);
}

CargoMovement& CargoCart::Movement() const {
    return engine::Required(_cargoMovement, "CargoCart", "_cargoMovement");
}

CargoStorage& CargoCart::Storage() const {
    return engine::Required(_cargoStorage, "CargoCart", "_cargoStorage");
}

void CargoCart::Start() {
    SetActiveIcons();
}

void CargoCart::OnDestroy() {
    // The push resumes inside the cancel below, while the cart is still there: it must end quietly.
    _destroyed = true;
    AsyncExtensions::CancelAndDispose(_token);
}

// Projects the player's offset from the model onto its forward and right axes; the longer part
// decides. With front 2 and side 1 the cart goes up, with front -2 and side 1 down, and with front
// 0.5 and side 1 only _defaultInteraction fires. A tie goes to the front-back axis.
void CargoCart::Push(Character::Player& player) {
    const engine::Transform* model = Movement().CargoModelTransform();
    if (!model)
        throw engine::InvalidOperationException("CargoCart " + name() + ": the cart has no model to push");
    const engine::Vector3 offset = player.Position() - model->position();
    const float front = engine::Vector::Dot(offset, model->forward());
    const float side = engine::Vector::Dot(offset, model->right());
    if (std::abs(front) >= std::abs(side)) {
        if (front > 0) {
            MoveUp();
        } else {
            MoveDown();
        }
        return;
    }
    ExtensionUtilities::Invoke(_defaultInteraction);
}

void CargoCart::Move(float forwardWeight) {
    // A weight of exactly 0 counts as down.
    if (forwardWeight > 0) {
        MoveUp();
    } else {
        MoveDown();
    }
}

void CargoCart::PutOre(Items::Item& item, Character::Player& player) {
    if (Storage().TryPutOre(item, player)) ExtensionUtilities::Invoke(_putInteraction);
}

// The stop is checked before the load, so a loaded cart already at the top reports
// _invalidInteraction and not _cantMoveUp. Only an empty cart goes up; MoveDown sets no such
// condition.
void CargoCart::MoveUp() {
    if (Movement().StartPath()) {
        ExtensionUtilities::Invoke(_invalidInteraction);
    } else if (Storage().CheckEmpty()) {
        _token = AsyncExtensions::Refresh(std::move(_token));
        PushCartUp(_token->Token()).Forget();
    } else {
        ExtensionUtilities::Invoke(_cantMoveUp);
    }
}

void CargoCart::MoveDown() {
    if (Movement().EndPath()) {
        ExtensionUtilities::Invoke(_invalidInteraction);
        return;
    }
    _token = AsyncExtensions::Refresh(std::move(_token));
    PushCartDown(_token->Token()).Forget();
}

// The order matters: `life` is held by the coroutine and can be read after the cart is gone,
// whereas _destroyed is a member and may be read only while the cart is alive.
bool CargoCart::Gone(const engine::ObjectLife& life) const {
    return !life.alive || _destroyed;
}

void CargoCart::SetPushing(bool pushing) {
    SetIsAvailable(!pushing);
    Storage().SwitchStorageAvailable(!pushing);
}

engine::Task<> CargoCart::PushCartUp(engine::CancellationToken token) {
    // Taken before the first wait, while the cart surely exists.
    const auto life = Life();
    SetPushing(true);
    co_await Movement().MoveNextPoint(CargoMovement::MoveDirections::Back, token);
    if (Gone(*life)) co_return;
    SetPushing(false);
    SetActiveIcons();
}

engine::Task<> CargoCart::PushCartDown(engine::CancellationToken token) {
    const auto life = Life();
    SetPushing(true);
    // Decided before the roll: a full cart, from the top stop.
    const bool byWeight = Storage().GetFilledCount() == Storage().StoragesCount();
    // Read before the move, which takes the cart off the top stop. With three storages, three
    // filled from the top brakes at the wall, three filled from a lower stop ends in
    // _lowSpeedFailed, and two filled ends in _lowWeightFailed from any stop.
    const bool bySpeed = Movement().StartPath();
    co_await Movement().MoveToEndPoint(CargoMovement::MoveDirections::Forward, token);
    if (Gone(*life)) co_return;
    if (byWeight && bySpeed) {
        co_await BrakeWall(token);
    } else {
        co_await PlayFailBrake();
        if (Gone(*life)) co_return;
        ExtensionUtilities::Invoke(byWeight ? _lowSpeedFailed : _lowWeightFailed);
    }
    // Checked again because either branch may have waited. A disposed cart returns here with
    // itself and its storage still switched off.
    if (Gone(*life) || IsDisposed()) co_return;
    SetPushing(false);
    SetActiveIcons();
}

engine::Task<> CargoCart::BrakeWall(engine::CancellationToken token) {
    const auto life = Life();
    // Disposed before the brake scene plays, not after it. Without a brake animation the cart goes
    // straight on to the final point.
    Dispose();
    if (Cutscenes::CutScenePlayer* brake = _brakeAnimation.Get()) {
        co_await brake->Play();
        if (Gone(*life)) co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    if (engine::Transform* finalPoint = _cartFinalPoint.Get())
        Movement().SetPosition(finalPoint->position(), finalPoint->rotation());
    ExtensionUtilities::Invoke(_endDisposeInteraction);
}

// Touches no member after its wait, so it needs no Gone check; the caller makes one. Without an
// animation it finishes at once.
engine::Task<> CargoCart::PlayFailBrake() {
    if (Cutscenes::CutScenePlayer* fail = _failBrakeAnimation.Get()) co_await fail->Play();
}

// Puts the cart at its final point with its storage closed, without the roll, the brake scene or
// _endDisposeInteraction.
void CargoCart::OnDisposeInitialize() {
    DisposeInteraction::OnDisposeInitialize();
    if (engine::Transform* finalPoint = _cartFinalPoint.Get())
        Movement().SetPosition(finalPoint->position(), finalPoint->rotation());
    Storage().SwitchStorageAvailable(false);
}

void CargoCart::SetActiveIcons() {
    const CargoMovement& movement = Movement();
    // Switched only when it must be hidden or is not shown yet.
    auto apply = [](const engine::Ref<engine::GameObject>& icon, bool hide) {
        engine::GameObject* present = icon.Get();
        if (!present) return;
        if (hide) {
            present->SetActive(false);
        } else if (!present->activeSelf()) {
            present->SetActive(true);
        }
    };
    // Each icon is hidden at the stop where its direction ends; between the two stops both are
    // shown. This runs at start and after a finished push, so the icons do not change during the
    // roll.
    apply(_forwardMoveIcon, movement.EndPath());
    apply(_backwardMoveIcon, movement.StartPath());
}

}  // namespace MainGame::Interaction
