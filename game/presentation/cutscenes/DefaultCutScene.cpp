/*
 * Places the cutscene's cameras and null point around the player just before the brain goes on,
 * and takes the cameras back when it goes off. Placement runs in a fixed order: null point, first
 * camera, the player's own move, last camera. Anchored transforms follow their parent, while
 * copied ones keep the pose read at that moment.
 */
#include "game/presentation/cutscenes/DefaultCutScene.h"

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "game/antagonist/KillPlayer.h"
#include "game/player/CameraMotion.h"
#include "game/player/Player.h"

namespace MainGame::Cutscenes {

namespace {

// `moved` under `parent` at zero local position and identity local rotation.
void Anchor(engine::Transform* moved, engine::Transform* parent) {
    if (!moved) return;
    // The parent is set first, since the local values below are relative to it.
    moved->SetParent(parent);
    moved->SetLocalPosition(engine::Vector3(0, 0, 0));
    moved->SetLocalRotation(engine::Rotation::identity);
}

// `moved` at the world pose of `source`.
void Copy(engine::Transform* moved, const engine::Transform* source) {
    if (!moved || !source) return;
    moved->SetPositionAndRotation(source->position(), source->rotation());
}

}  // namespace

void DefaultCutScene::Inject(engine::Resolver& resolver) {
    _killPlayer = resolver.TryResolve<KillPlayer>();
    _player = resolver.TryResolve<Character::Player>();
    _cameraMotion = resolver.TryResolve<Character::CameraMotion>();
}

bool DefaultCutScene::PlayingCondition() {
    // A death animation blocks the cutscene only when a KillPlayer exists and
    // `_playIfDeathAnimation` is off.
    return !_killPlayer || _playIfDeathAnimation || !_killPlayer->DeathAnimation();
}

engine::Task<> DefaultCutScene::ExtentionAnimation(engine::CancellationToken token) {
    if (!_returnAnimation) co_return;
    if (!_return) {
        // Reported, not thrown: the scene's player must still be let go.
        engine::Log::Error("DefaultCutScene " + name() + ": the return animation is missing");
        co_return;
    }
    auto play = _return->Play(token);
    co_await play;
}

void DefaultCutScene::OnExtentionStoped() {
    // Stops a return animation left from an earlier play, so it does not overlap the new one.
    if (_return) _return->Stop();
}

void DefaultCutScene::OnBrainActivated() {
    // Without a player no placement happens, not even the parts that use only scene targets.
    if (!_player) return;
    engine::Transform* cameraPoint = _player->CameraPoint();

    if (_changeNullPoint) {
        if (_nullPointFrom == MoveFrom::Target) {
            Anchor(_nullPoint.Get(), _nullTarget.Get());
        } else {
            // Anchor leaves an identity rotation, which the turn then replaces: a camera point at
            // local Euler angles (20, 35, 0) gives (0, 35, 0).
            Anchor(_nullPoint.Get(), _player->CameraRoot());
            // Only the look's turn about the vertical: the scene stays level.
            if (_nullPoint && cameraPoint)
                _nullPoint->SetLocalRotation(engine::Rotation::Euler(
                    0, engine::Rotation::EulerAngles(cameraPoint->localRotation()).y, 0));
        }
    }

    // Copied rather than anchored when the player is moved next: the scene starts where the player was.
    if (_moveFrom == MoveFrom::Target) {
        Copy(_firstCamera.Get(), _startPosition.Get());
    } else if (_movePlayerAfterCutscene) {
        Copy(_firstCamera.Get(), cameraPoint);
    } else {
        Anchor(_firstCamera.Get(), cameraPoint);
    }

    // The move sits between the two cameras: the first has already copied its pose, and the last
    // reads its end after the player has arrived.
    if (_movePlayerAfterCutscene && _endPlayerPosition) {
        _player->SetPosition(_endPlayerPosition->position());
        _player->SetRotation(_endPlayerPosition->rotation());
        _player->SetCameraRotation(0, 0);
    }

    if (_moveToPlayer) {
        engine::Transform* end = nullptr;
        if (_lastFrom == MoveFrom::Target) {
            // If either is missing, `end` stays null and the last camera is left where it is.
            if (_lastCamera && _cameraMotion) end = _cameraMotion->CameraTarget();
        } else {
            end = _player->CameraPoint();
        }
        if (end) {
            if (_movePlayerAfterCutscene) {
                Copy(_lastCamera.Get(), end);
            } else {
                Anchor(_lastCamera.Get(), end);
            }
        }
    }
}

void DefaultCutScene::OnBrainDeactivated() {
    // Brings the cameras back under this object, so that those anchored to the player stop
    // following.
    if (_firstCamera) _firstCamera->SetParent(&transform(), true);
    if (_lastCamera) _lastCamera->SetParent(&transform(), true);
}

}  // namespace MainGame::Cutscenes
