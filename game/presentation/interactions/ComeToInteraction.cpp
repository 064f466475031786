/*
 * Places the player and eases the camera onto its anchor as one awaited play. Construct has to run
 * first: it supplies both services and the rotation that each play resets the anchor to. Skipping
 * and stopping are passed on to the camera motion, whose move OnPlay is waiting for.
 */
#include "game/presentation/interactions/ComeToInteraction.h"

#include <utility>

#include "engine/animation/Ease.h"
#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "game/core/TweenPoint.h"
#include "game/player/CameraMotion.h"
#include "game/player/Player.h"

namespace MainGame::Interaction {

using Utils::Transformation::TweenPoint;

ComeToInteraction::ComeToInteraction(const ComeToInteraction& other)
    : BaseAnimation(other),
      _interactionPoint(other._interactionPoint),
      _cameraPoint(other._cameraPoint),
      _exitCameraPoint(other._exitCameraPoint),
      _duration(other._duration),
      _cameraMotion(other._cameraMotion),
      _player(other._player),
      _startRotation(other._startRotation) {}

// Only the scene points are switched to the copy's own; the camera and player services stay shared
// with the original.
void ComeToInteraction::OnCloned(const engine::CloneMap& map) {
    map.Remap(_interactionPoint);
    map.Remap(_cameraPoint);
    map.Remap(_exitCameraPoint);
}

void ComeToInteraction::Construct(std::shared_ptr<Character::CameraMotion> cameraMotion,
                                  std::shared_ptr<Character::Player> player) {
    _cameraMotion = std::move(cameraMotion);
    _player = std::move(player);
    // Read at injection, before a play has handed the anchor to the camera. Read in OnPlay
    // instead, it would take over whatever turn the last visit left. Without a camera point the
    // stored value stays as it was.
    if (const engine::Transform* point = _cameraPoint.Get()) _startRotation = point->localRotation();
}

// With neither point set the result is the identity rotation, so callers need no check.
engine::Quaternion ComeToInteraction::ExitCameraRotation() const {
    if (const engine::Transform* exit = _exitCameraPoint.Get()) return exit->rotation();
    if (const engine::Transform* point = _interactionPoint.Get()) return point->rotation();
    return engine::Rotation::identity;
}

engine::Task<> ComeToInteraction::OnPlay() {
    if (!_cameraMotion || !_player)
        throw engine::InvalidOperationException("ComeToInteraction \"" + name() + "\" was not constructed");
    engine::Transform* anchor = _cameraPoint.Get();
    if (!anchor)
        throw engine::InvalidOperationException("ComeToInteraction \"" + name() + "\" has no _cameraPoint");
    const engine::Transform* point = _interactionPoint.Get();
    if (!point)
        throw engine::InvalidOperationException("ComeToInteraction \"" + name() +
                                                "\" has no _interactionPoint");
    // A look-around of the last visit may have turned the anchor.
    anchor->SetLocalRotation(_startRotation);
    _cameraMotion->Stop();
    _cameraMotion->SetRotationTarget(nullptr, anchor);
    engine::Vector3 facing = point->position() - transform().position();
    // Dropping the height keeps the direction level, so the player turns about the up axis and
    // does not tilt: (3, -1.2, 4) becomes (3, 0, 4).
    facing.y = 0;
    _player->SetPositionAndRotation(point->position(),
                                    engine::Rotation::LookRotation(facing, engine::Vectors::up));
    auto move = _cameraMotion->MoveRotationTo(
        TweenPoint(engine::Vectors::zero, engine::Rotation::identity, true, _duration, engine::Ease::Linear));
    co_await move;
}

// Unlike OnPlay, skipping and stopping accept a component that was not injected and then do
// nothing.
void ComeToInteraction::OnSkip() {
    if (_cameraMotion) _cameraMotion->Skip();
}

void ComeToInteraction::OnStop() {
    if (_cameraMotion) _cameraMotion->Stop();
}

}  // namespace MainGame::Interaction
