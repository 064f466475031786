/*
 * Runs the antagonist's catch cutscenes: it picks a pose, finds that pose's camera rig, anchors
 * the rig, starts the antagonist's animation, tells OnCatch listeners and waits for the cutscene.
 * A catch in a shelter goes to the shelter first, which receives this manager and can call the
 * barrel or locker method with its own transforms. The look-at catch has its own rig and leaves
 * the animator alone.
 */
#include "game/presentation/cutscenes/CatchCutsceneManager.h"

#include <string>
#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/NotNull.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/AntagonistAbilities.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBindings.h"
#include "game/game_state/IShelter.h"
#include "game/player/Player.h"

namespace MainGame::Presentation {

namespace {

// Turns a missing camera point into an exception, so callers can use the result as a reference.
engine::Transform& PlayerCameraPoint(const Character::Player& player) {
    engine::Transform* point = player.CameraPoint();
    if (!point) throw engine::InvalidOperationException("The player has no camera point");
    return *point;
}

}  // namespace

CatchCutsceneManager::CatchCutsceneManager(
    AntagonistBrain::AntagonistBindings& antagonistBindings, AntagonistBrain::AgentAnimator& animator,
    std::shared_ptr<Character::Player> player, AntagonistBrain::Body::AgentGrab& agentGrab,
    std::shared_ptr<const AntagonistBrain::AntagonistAbilities> antagonistAbilities,
    engine::Ref<Cutscenes::LookAtCutscene> lookAtCutscene, CutsceneDictionary cutscenes)
    : _antagonistBindings(antagonistBindings),
      _animator(animator),
      _player(engine::NotNull(std::move(player), "player")),
      _agentGrab(agentGrab),
      _antagonistAbilities(engine::NotNull(std::move(antagonistAbilities), "antagonistAbilities")),
      _lookAtCutscene(std::move(lookAtCutscene)),
      _cutscenes(std::move(cutscenes)) {}

// Sitting takes precedence over the random choice; otherwise active abilities select the other
// pose list.
CatchCutsceneManager::CatchPose CatchCutsceneManager::ChoosePose() const {
    if (_animator.LookAroundSit()) return CatchPose::Sit;
    const auto& poses = _antagonistAbilities->IsActive() ? _randomPosesTransformation : _randomPoses;
    // The size is passed as the upper bound, so Range must leave it out: with 3 poses the index
    // has to be 0, 1 or 2. Both lists need at least one pose.
    return poses[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(poses.size())))];
}

// Gives null for a pose without an entry; the callers turn that into an exception naming the
// catch.
Cutscenes::AbductionCutscene* CatchCutsceneManager::Find(CatchPose pose) const {
    const auto found = _cutscenes.find(pose);
    return found == _cutscenes.end() ? nullptr : found->second.Get();
}

// The pose is already set on the animator when OnCatch listeners run. Callers anchor the rig
// before this, so listeners also find the cameras in place.
void CatchCutsceneManager::StartPose(CatchPose pose) {
    _animator.DisableIK(0);
    _animator.Catch(pose);
    OnCatch.Invoke(pose);
}

engine::Task<> CatchCutsceneManager::PlayAbduction() {
    const CatchPose pose = ChoosePose();
    Cutscenes::AbductionCutscene* cutscene = Find(pose);
    // Thrown before the rig, the animator or any listener is touched, so a missing cutscene leaves
    // no half-started catch.
    if (!cutscene) throw engine::KeyNotFoundException(engine::Format("Cannot get {0} catch cutscene", pose));
    cutscene->SetCameraToParent(PlayerCameraPoint(*_player));
    cutscene->SetNullToParent(_antagonistBindings.CameraPoint());
    StartPose(pose);
    auto play = cutscene->Play();
    co_await play;
}

engine::Task<> CatchCutsceneManager::PlayAbduction(IShelter& shelter, engine::CancellationToken token) {
    auto play = shelter.PlayCatchAnimation(*this, token);
    co_await play;
}

// Here the null point goes to the player's camera and the rig looks at the antagonist's raycast
// point. StartPose is not used, so IK and the catch animation stay as they are; listeners still
// hear of the catch.
engine::Task<> CatchCutsceneManager::PlayLookAtAbduction() {
    Cutscenes::LookAtCutscene* cutscene = _lookAtCutscene.Get();
    if (!cutscene)
        throw engine::KeyNotFoundException(
            engine::Format("Cannot get {0} catch cutscene", CatchPose::Linking));
    cutscene->SetNullToParent(PlayerCameraPoint(*_player));
    cutscene->SetLookAt(_antagonistBindings.RaycastPoint());
    OnCatch.Invoke(CatchPose::Linking);
    auto play = cutscene->Play();
    co_await play;
}

// The shelter supplies the cap, the grab point and both anchors. A token cancelled beforehand ends
// the call with nothing changed.
engine::Task<> CatchCutsceneManager::PrepareBarrelCatch(engine::Transform& cap, engine::Transform& grabPoint,
                                                        engine::Transform& cameraPoint,
                                                        engine::Transform& nullPoint,
                                                        engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    Cutscenes::AbductionCutscene* cutscene = Find(CatchPose::Barrel);
    if (!cutscene) throw engine::KeyNotFoundException("Cannot get barrel catch cutscene");
    AntagonistBrain::Body::AgentGrab& grab = *_agentGrab;
    cutscene->SetNullToParent(nullPoint);
    cutscene->SetCameraToParent(cameraPoint);
    // The grab target is set before the pose starts, so it is known by the time the catch
    // animation and the listeners run.
    grab.SetGrabTarget(cap, grabPoint);
    StartPose(CatchPose::Barrel);
    auto play = cutscene->Play(token);
    co_await play;
    // When the token was cancelled during the cutscene, the grabbed object is not returned here.
    if (token.IsCancellationRequested()) co_return;
    // The reference is read again because the grab component may have been destroyed during the
    // wait; the one taken earlier must not be used after it.
    if (auto* alive = _agentGrab.Get()) alive->ReturnGrabbedObject();
}

// Like the barrel catch but with nothing grabbed, so no work follows the cutscene and the token is
// not checked again.
engine::Task<> CatchCutsceneManager::PrepareLockerCatch(engine::Transform& cameraPoint,
                                                        engine::Transform& nullPoint,
                                                        engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    Cutscenes::AbductionCutscene* cutscene = Find(CatchPose::Locker);
    if (!cutscene) throw engine::KeyNotFoundException("Cannot get locker catch cutscene");
    cutscene->SetNullToParent(nullPoint);
    cutscene->SetCameraToParent(cameraPoint);
    StartPose(CatchPose::Locker);
    auto play = cutscene->Play(token);
    co_await play;
}

}  // namespace MainGame::Presentation
