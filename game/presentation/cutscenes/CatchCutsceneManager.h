#pragma once
// The catch cutscenes of a scene, keyed by the antagonist's catch pose. The antagonist's catch state asks
// for the catch in the open (PlayAbduction), in a hiding place (PlayAbduction with the shelter, which calls
// back PrepareBarrelCatch or PrepareLockerCatch) or on a navigation link (PlayLookAtAbduction). The manager
// chooses the pose, anchors the cutscene's camera rig to the player and the antagonist, starts the pose on
// the antagonist's animator, announces it (OnCatch, before the cutscene starts) and awaits the cutscene.
// Lives and the kill are not its business.
//
// Every play fails with KeyNotFoundException, before anything is touched, when the scene has no cutscene
// for the pose: "Cannot get {0} catch cutscene" (the pose's name; Linking for the look-at cutscene),
// "Cannot get barrel catch cutscene", "Cannot get locker catch cutscene".

#include <map>
#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/body/AgentGrab.h"
#include "game/game_state/DeathTypes.h"
#include "game/presentation/cutscenes/AbductionCutscene.h"
#include "game/presentation/cutscenes/LookAtCutscene.h"

namespace engine {
class Transform;
}
namespace MainGame {
class IShelter;
}
namespace MainGame::Character {
class Player;
}
namespace MainGame::AntagonistBrain {
class AgentAnimator;
class AntagonistAbilities;
class AntagonistBindings;
}  // namespace MainGame::AntagonistBrain

namespace MainGame::Presentation {

class CatchCutsceneManager {
public:
    using CatchPose = MainGame::AgentAnimator::CatchPose;
    using CutsceneDictionary = std::map<CatchPose, engine::Ref<Cutscenes::AbductionCutscene>>;

    // `antagonistBindings`, `animator` and `agentGrab` are the scene's antagonist (scene components that
    // live as long as the scene; the grab is checked again when a barrel catch ends, which may be after
    // the scene began to go). A cutscene destroyed meanwhile counts as missing.
    CatchCutsceneManager(AntagonistBrain::AntagonistBindings& antagonistBindings,
                         AntagonistBrain::AgentAnimator& animator, std::shared_ptr<Character::Player> player,
                         AntagonistBrain::Body::AgentGrab& agentGrab,
                         std::shared_ptr<const AntagonistBrain::AntagonistAbilities> antagonistAbilities,
                         engine::Ref<Cutscenes::LookAtCutscene> lookAtCutscene, CutsceneDictionary cutscenes);

    // Raised with the pose of every catch cutscene, right before it starts.
    engine::Event<CatchPose> OnCatch;

    // The catch in the open: Sit while the antagonist looks around seated, else a pose drawn from the
    // shared generator (the transformed poses while its abilities are active). Ends with the cutscene.
    engine::Task<> PlayAbduction();
    // The catch of a hidden player: the shelter plays its own catch through this manager.
    engine::Task<> PlayAbduction(IShelter& shelter, engine::CancellationToken token);
    // The catch during link climbing: the look-at camera aims at the antagonist; the animator is left alone.
    engine::Task<> PlayLookAtAbduction();

    // The barrel's catch: the antagonist's hand carries `cap` (taken at `grabPoint`) while the Barrel
    // cutscene plays with its camera under `cameraPoint` and its null point under `nullPoint`. An already
    // cancelled token ends at once; a cancellation during the play leaves the cap where the cutscene left
    // it, otherwise it goes back where it was.
    engine::Task<> PrepareBarrelCatch(engine::Transform& cap, engine::Transform& grabPoint,
                                      engine::Transform& cameraPoint, engine::Transform& nullPoint,
                                      engine::CancellationToken token);
    // The locker's catch: the same without the grab.
    engine::Task<> PrepareLockerCatch(engine::Transform& cameraPoint, engine::Transform& nullPoint,
                                      engine::CancellationToken token);

private:
    [[nodiscard]] CatchPose ChoosePose() const;
    // The cutscene of `pose`, or null.
    [[nodiscard]] Cutscenes::AbductionCutscene* Find(CatchPose pose) const;
    // Switches the inverse kinematics off at once, starts the pose and announces it.
    void StartPose(CatchPose pose);

    AntagonistBrain::AntagonistBindings& _antagonistBindings;
    AntagonistBrain::AgentAnimator& _animator;
    std::shared_ptr<Character::Player> _player;
    engine::Ref<AntagonistBrain::Body::AgentGrab> _agentGrab;  // read again after the cutscene
    std::shared_ptr<const AntagonistBrain::AntagonistAbilities> _antagonistAbilities;
    engine::Ref<Cutscenes::LookAtCutscene> _lookAtCutscene;
    CutsceneDictionary _cutscenes;
    const std::vector<CatchPose> _randomPoses{CatchPose::Catch, CatchPose::Chock, CatchPose::Hit};
    const std::vector<CatchPose> _randomPosesTransformation{CatchPose::Shoulders, CatchPose::ElectricChair,
                                                            CatchPose::Strangulation};
};

}  // namespace MainGame::Presentation
