/*
 * Runs a restore as a coroutine that nobody waits for: Restore finds the restorer, renews _token,
 * which cancels the previous run, and starts RestoreRoutine. The routine does its camera,
 * character and save steps before the first await, then hands over to the restorer. The token is
 * tested again after each await, because a newer Restore or a Dispose can come in while the
 * routine is suspended.
 */
#include "game/antagonist/RestorePlayer.h"

#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/save/GameProgress.h"
#include "game/player/CameraMotion.h"
#include "game/player/Player.h"

namespace MainGame {

using Extensions::Async::AsyncExtensions;

RestorePlayer::RestorePlayer(std::shared_ptr<Character::Player> player,
                             std::shared_ptr<AntagonistBrain::Antagonist> antagonist,
                             std::shared_ptr<Character::CameraMotion> camera,
                             std::shared_ptr<Serialization::GameProgress> gameProgress,
                             std::shared_ptr<GameEnder> gameEnder,
                             std::shared_ptr<const Data::Scenes::ScenesData> scenesData,
                             std::vector<std::shared_ptr<IRestorePlayer>> restores)
    : _player(engine::NotNull(std::move(player), "player")),
      _antagonist(std::move(antagonist)),
      _camera(engine::NotNull(std::move(camera), "camera")),
      _gameProgress(engine::NotNull(std::move(gameProgress), "gameProgress")),
      _gameEnder(engine::NotNull(std::move(gameEnder), "gameEnder")),
      _scenesData(engine::NotNull(std::move(scenesData), "scenesData")) {
    for (auto& restore : restores) {
        restore = engine::NotNull(std::move(restore), "restores");
        // Kept in a local because restore may already be moved from when the message below needs
        // its type.
        const RestoreType type = restore->Type();
        if (!_restores.emplace(type, std::move(restore)).second)
            throw engine::ArgumentException(engine::Format("Two restorers of the restore type {0}", type));
    }
}

RestorePlayer::~RestorePlayer() {
    // A suspended routine still refers to this object, so it is cancelled before the members go.
    Dispose();
}

void RestorePlayer::Dispose() {
    AsyncExtensions::CancelAndDispose(_token);
}

void RestorePlayer::Initialize() {
    // The map is sorted by RestoreType, so the restorers initialise in that order and not in the
    // order they were passed in.
    for (auto& [type, restore] : _restores) restore->Initialize();
}

void RestorePlayer::AddAnimation(Animations::IEndGameAnimation* animation, int priority) {
    _animations.Add(animation, priority);
}

void RestorePlayer::Restore(RestoreType type) {
    const auto found = _restores.find(type);
    if (found == _restores.end()) {
        engine::Log::Error(engine::Format("Cannot get restore by type {0}", type));
        return;
    }
    // Comes after the lookup, so a request for an unknown type leaves a running restore alone.
    _token = AsyncExtensions::Refresh(_token);
    OnRestoring.Invoke(type);
    RestoreRoutine(*found->second, _token->Token()).Forget();
}

engine::Task<> RestorePlayer::RestoreRoutine(IRestorePlayer& restore, engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    SetCamera();
    SetCharacters();
    // Saved before the first await, so a restore cancelled during its animations has already
    // stored the progress.
    _gameProgress->Save();
    auto animations = _animations.Play(Animations::EndGameType::Abduct);
    co_await animations;
    if (token.IsCancellationRequested()) co_return;
    // This way out raises neither OnRestored nor OnRestoreAnimationEnded; listeners have only
    // heard OnRestoring.
    if (!restore.TryRestore()) {
        _gameEnder->MoveToScene(_scenesData->Abduction());
        co_return;
    }
    const RestoreType type = restore.Type();
    OnRestored.Invoke(type);
    auto play = restore.PlayAnimation(token);
    co_await play;
    if (token.IsCancellationRequested()) co_return;
    OnRestoreAnimationEnded.Invoke(type);
}

void RestorePlayer::SetCamera() {
    // Checked first: a missing camera point throws before the camera is moved, the player unlocked
    // or the progress saved.
    engine::Transform* point = _player->CameraPoint();
    if (!point) throw engine::InvalidOperationException("The player has no camera point");
    _camera->WarpRotationTo(point->position(), point->rotation(), point);
    _camera->SetRotationTarget(point);
    _camera->SetRotation(0, 0);
    _camera->ReturnCamera();
}

void RestorePlayer::SetCharacters() {
    _player->ChangeLockState(PlayerLock::Unlock);
    // With no antagonist, or one that is not enabled, unlocking the player is all that happens
    // here.
    if (_antagonist && _antagonist->Enabled())
        _antagonist->MoveToState<AntagonistBrain::States::LookAroundState>();
}

}  // namespace MainGame
