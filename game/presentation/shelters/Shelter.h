#pragma once
// A hiding place (a barrel, a locker): an environment interaction that takes the player in as a continuous
// interaction, and a point of interest that the antagonist searches. Using it puts the player at the
// interaction point, moves the camera into the place and then into its look-out view, where the player may
// look but not walk; the back action takes the camera back out. The antagonist's search and its catch are
// the ShelterInterest's (built when the place is injected) and the subclass's catch animation.
//
//   {"type": "BarrelShelter", "ChangeCameraView": "Barrel/View:ChangeCameraView",
//    "_interactionPoint": "Barrel/Inside", "_startAnimationPoint": "Barrel/Entry",
//    "_startCatchPoint": "Barrel/CatchPoint", "_defaultCameraPoint": "Barrel/NullPoint",
//    "_interestWeight": 1, "_grabPoint": "Barrel/Grab", "_cap": "Barrel/Lid:MeshRenderer",
//    "_fakeCap": "Barrel/FakeLid"}
//
// The permission record exists from construction (with the entering row), because the continuous
// updater and the hiding state subscribe to it when they are built, which may be before the place is
// injected; later rows rewrite it in place (ChangeData).
//
// States: Free -> Entering (initial row) -> Hidden (hidden row, returnable) -> Leaving (leaving row) ->
// Free. Each sequence owns `_token`; starting one cancels the other. An interrupt (another continuous
// interaction, a death) leaves the place free and raises OnInterrupted, never OnExit.

#include <memory>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/interest/ShelterInterest.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/ContiniousPermissions.h"
#include "game/game_state/IShelter.h"
#include "game/game_state/data/OtherGameSettings.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/player/CameraMotion.h"
#include "game/player/PlayerBindings.h"
#include "game/presentation/animation/ChangeCameraView.h"

namespace MainGame::Interaction {

class Shelter : public EnvironmentInteraction, public IShelter {
public:
    static void Describe(engine::Fields<Shelter>& f);

    ~Shelter() override;

    // Injection: the camera controller and the player's camera point, a fresh token, and the interest
    // (with the catch point's world pose as it is now). The antagonist's parts may be null (a location
    // without an antagonist): the place then cannot be searched.
    void Construct(std::shared_ptr<Character::CameraMotion> cameraMotion,
                   std::shared_ptr<Character::PlayerBindings> playerBindings,
                   std::shared_ptr<AntagonistBrain::AntagonistBody> antagonist,
                   std::shared_ptr<AntagonistBrain::AgentAnimator> animator,
                   std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
                   std::shared_ptr<AntagonistBrain::States::AntagonistStateMachine> antagonistStateMachine,
                   std::shared_ptr<const Data::OtherGameSettings> otherGameSettings);

    // The camera-view animation into the look-out view and back.
    engine::Ref<Animations::ChangeCameraView> ChangeCameraView;

    // ---- IShelter and the continuous interaction.
    [[nodiscard]] std::shared_ptr<ContiniousPermissions> Permessions() override {
        return _permessions.Permissions;
    }
    [[nodiscard]] engine::Transform* DefaultCameraPoint() const override { return _defaultCameraPoint.Get(); }
    [[nodiscard]] engine::Transform* Point() const { return _startCatchPoint.Get(); }
    // Reached only through the hidden row's returnable: starts the leaving.
    void Back() override;
    // Cancels the running sequence, stops the camera view, makes the place available and raises
    // OnInterrupted.
    void Interrupt() override;
    // After a scene cutscene that played while the player hid: angles (0, 0), the look-out view again
    // (not awaited), the hidden row, unavailable.
    void Restore() override;

    using EnvironmentInteraction::Interact;

    // ---- The point of interest, forwarded to the interest (unavailable before injection).
    [[nodiscard]] engine::Vector3 Position() const override;
    [[nodiscard]] engine::Quaternion Rotation() const override;
    [[nodiscard]] ::MainGame::AntagonistBrain::InterestType InterestType() const override {
        return ::MainGame::AntagonistBrain::InterestType::Shelter;
    }
    [[nodiscard]] float Weight() const override;
    [[nodiscard]] bool Available() const override;
    [[nodiscard]] std::string ToString() const override { return name(); }
    void ResetAvailable() override;
    // The interest's search; InvalidOperationException before injection.
    [[nodiscard]] engine::Task<> Interact(engine::CancellationToken token) override;

    [[nodiscard]] AntagonistBrain::ShelterInterest* Interest() const { return _shelterInterest.get(); }

protected:
    Shelter();
    // The editor data; the copy has its own permission record and no sequence.
    Shelter(const Shelter& other);
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

    // When available: `_startInteraction`, then the entry (not awaited).
    void OnInteract(Character::Player& actor) override;
    // The base: the rig under `_startAnimationPoint`, the player at `_interactionPoint`, the rig's move.
    virtual engine::Task<> EnterAnimation(Character::Player& actor, engine::CancellationToken token);
    // The base: the rig's move back under `_startAnimationPoint`, then the view into the player's camera.
    virtual engine::Task<> ExitAnimation(engine::CancellationToken token);
    engine::Task<> ComeInteractionPoint(Character::Player& actor, engine::CancellationToken token);

    [[nodiscard]] Animations::ChangeCameraView& View() const;

    float _comeInteractionDuration = 0.4f;

private:
    engine::Task<> PlayAnimation(Character::Player& actor);
    engine::Task<> EndInteraction();
    engine::Task<> MoveRigHome(engine::CancellationToken token);
    void SetInitialPermissions();
    void SetHiddenPermissions();
    void SetLeavingPermissions();

    engine::Ref<engine::Transform> _interactionPoint;
    engine::Ref<engine::Transform> _startAnimationPoint;
    engine::Ref<engine::Transform> _startCatchPoint;
    engine::Ref<engine::Transform> _defaultCameraPoint;
    float _interestWeight = 0;
    float _timeAvailable = 10;
    bool _availableAtStart = true;
    Events::EventList _startInteraction;
    Events::EventList _startAnimationEnd;
    Events::EventList _endInteractionStart;
    Events::EventList _endInteraction;

    engine::Ref<engine::Transform> _playerCamera;
    std::shared_ptr<Character::CameraMotion> _cameraMotion;
    Extensions::Async::AsyncExtensions::Source _token;
    ContiniousPermissions::Data _permessions;
    std::unique_ptr<AntagonistBrain::ShelterInterest> _shelterInterest;
};

}  // namespace MainGame::Interaction
