/*
 * Turns player input into look and movement values for three input modes. Constructing a state
 * enables its controller-map category, so building one already changes which maps are on.
 * DefaultInput passes axes through, SpinInput converts stick rotation into a limited step per
 * Update, and PushInput keeps a push that input events set and Update fades.
 */
#include "game/player/InputStates.h"

#include <cmath>

#include "engine/core/Exception.h"
#include "engine/core/NotNull.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/input/Player.h"
#include "engine/math/Math.h"
#include "game/player/InputSettings.h"
#include "game/player/InputSystem.h"

namespace MainGame::Input {

namespace Mathf = engine::Mathf;

namespace {

// Making a state switches the input layer to its category, so a state never exists without its map.
std::shared_ptr<const InputMap> Enable(engine::Player& player, std::shared_ptr<const InputMap> map) {
    // Fails before any map is touched, so the player's current maps stay as they were.
    if (!map) throw engine::ArgumentNullException("map");
    map->SetMapsEnabled(player);
    return map;
}

}  // namespace

// --- DefaultInput ---------------------------------------------------------------------------------------

DefaultInput::DefaultInput(engine::Player& player, std::shared_ptr<const InputMap> map)
    : _player(&player), _map(Enable(player, std::move(map))) {}

float DefaultInput::VerticalAxis() const {
    return _player->GetAxisRaw("LookVertical");
}
float DefaultInput::HorizontalAxis() const {
    return _player->GetAxisRaw("LookHorizontal");
}
float DefaultInput::ForwardMovement() const {
    return _player->GetAxis("MovementForward");
}
float DefaultInput::SideMovement() const {
    return _player->GetAxis("MovementSide");
}

// --- SpinInput ------------------------------------------------------------------------------------------

SpinInput::SpinInput(engine::Player& player, std::shared_ptr<const InputMap> map,
                     std::shared_ptr<const InputSettings> settings)
    : _player(&player),
      _settings(engine::NotNull(std::move(settings), "settings")),
      _map(Enable(player, std::move(map))) {}

std::shared_ptr<SpinInput> SpinInput::Create(engine::Resolver& resolver, engine::Player& player,
                                             std::shared_ptr<const InputMap> map) {
    std::shared_ptr<const InputSettings> settings = resolver.Resolve<InputSettings>();
    return std::make_shared<SpinInput>(player, std::move(map), std::move(settings));
}

float SpinInput::VerticalAxis() const {
    return _player->GetAxisRaw("LookVertical");
}
float SpinInput::HorizontalAxis() const {
    return _player->GetAxisRaw("LookHorizontal");
}
// Adds the rotation step stored by the last Update to a button push read at the moment of the
// call.
float SpinInput::ForwardMovement() const {
    return _delta + Push();
}

// Both directions pressed in the same frame cancel out: 15 - 15 gives 0.
float SpinInput::Push() const {
    float push = 0;
    if (_player->GetButtonDown("Qte")) push += _settings->PushForce();
    if (_player->GetNegativeButtonDown("Qte")) push -= _settings->PushForce();
    return push;
}

void SpinInput::Update() {
    const float y = _player->GetAxis("SpinY");
    const float x = _player->GetAxis("SpinX");
    // A centred stick has no angle, so the step is zero; the last angle is kept, and the next step
    // is measured from it.
    if (x == 0 && y == 0) {
        _delta = 0;
        return;
    }
    const float angle = std::atan2(y, x) * engine::Rad2Deg;
    _angle = angle;
    // Takes the shortest way round the circle, so crossing the 180 degree seam gives no jump: from
    // 170 to -170 the difference 340 becomes -20, which a limit of 3 clamps to -3.
    float step = Mathf::Repeat(_lastAngle - angle, 360);
    if (step > 180) step -= 360;
    // The full angle is stored, not the clamped step, so rotation beyond the limit is dropped and
    // not carried into the next Update.
    _lastAngle = angle;
    const float limit = _settings->MaxSpinAnglePerFrame();
    _delta = Mathf::Clamp(step, -limit, limit);
}

// --- PushInput ------------------------------------------------------------------------------------------

PushInput::PushInput(engine::Player& player, std::shared_ptr<const InputMap> map,
                     std::shared_ptr<const InputSettings> settings, InputSystem& input)
    : _player(&player),
      _settings(engine::NotNull(std::move(settings), "settings")),
      _map(Enable(player, std::move(map))) {
    _forward = input.OnItemAction.Connect([this] { PushForward(); });
    _backward = input.OnCrouch.Connect([this] { PushBackward(); });
}

std::shared_ptr<PushInput> PushInput::Create(engine::Resolver& resolver, engine::Player& player,
                                             std::shared_ptr<const InputMap> map) {
    std::shared_ptr<const InputSettings> settings = resolver.Resolve<InputSettings>();
    auto input = resolver.Resolve<InputSystem>();
    return std::make_shared<PushInput>(player, std::move(map), std::move(settings), *input);
}

float PushInput::VerticalAxis() const {
    return _player->GetAxisRaw("LookVertical");
}
float PushInput::HorizontalAxis() const {
    return _player->GetAxisRaw("LookHorizontal");
}

void PushInput::Update() {
    // Moves the push a fraction of the way to zero: at 15, with a decline of 2 and a 0.02 s frame,
    // it loses 4 percent and becomes 14.4. The clamp makes a frame of 0.5 s or longer land on zero
    // without overshooting.
    _push += (0 - _push) * Mathf::Clamp01(_settings->PushDecline() * engine::Time::deltaTime());
}

// The handlers capture this, so the subscriptions have to end no later than the object does.
void PushInput::Dispose() {
    _forward.Reset();
    _backward.Reset();
}

// Replaces whatever is left of an earlier push, so repeated presses do not add up.
void PushInput::PushForward() {
    _push = -_settings->PushForce();
}
void PushInput::PushBackward() {
    _push = _settings->PushForce();
}

}  // namespace MainGame::Input
