#pragma once
// The antagonist's animator driver (scene component). Behaviour states, points of interest, catch cutscenes
// and link crossings never touch the animator: they call one command here, which clears every action
// parameter first, so exactly one action is asked of the animator controller at a time. Each frame it also
// blends walk and run from the body's actual speed.
//
// The hand-shake with the clips: a command sets an action flag (Climbing, LookAround, ...) and the
// parameters, the clip's animation event clears the flag (handlers on `_animator`, added in Awake), and the
// waits (Interaction, CompleteClimbing, Landing, EatsStand) poll the flag once a frame at Update. A wait
// given an already-cancelled token returns at once and changes nothing; one cancelled while it waits, or
// whose driver is destroyed meanwhile, ends with OperationCanceledException.
//
// The pose dictionaries are written as arrays of pairs; the first entry of a pose counts:
//   {"type": "AgentAnimator", "_animator": "Model:Animator", "_agent": "Antagonist:NavAgent",
//    "_aimLayer": "Model:Animator", "_body": "Antagonist:AgentMovement", "_wakeUpInteraction": null,
//    "_walkCurve": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
//                   {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}],
//    "_minSpeed": 1.5, "_maxSpeed": 3.6, "_dampingSpeed": 1, "_increaseSpeed": 1.5, "_ikEnabledDuration":
//    0.25,
//    "_catchIndexes": [{"pose": "Catch", "index": 0}],
//    "_interactionIndexes": [{"pose": "LookAround", "index": 0}],
//    "_stunIndexes": [{"pose": "StickyTrap", "index": 1}]}
// The aim rig is the rig layer of an animator (`_aimLayer`, usually `_animator` itself): its rig weight is
// what EnableIK and DisableIK fade.

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/async/Task.h"
#include "engine/math/AnimationCurve.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/IAgentSpeed.h"
#include "game/game_state/DeathTypes.h"
#include "game/interaction/EnemyStunType.h"
#include "game/interaction/IAgentWakeUpInteraction.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::AntagonistBrain {

// One entry of a pose dictionary: the animator's pose number of a pose.
template <class Pose>
struct PoseIndex {
    Pose pose{};
    int index = 0;

    static void Describe(engine::Fields<PoseIndex>& f) {
        f.Field("pose", &PoseIndex::pose).Field("index", &PoseIndex::index);
    }
};

class AgentAnimator final : public engine::Behaviour {
public:
    // The enumerations live below the antagonist's area (the game state saves the catch pose); these keep
    // the spelling AgentAnimator::CatchPose the same everywhere.
    using CatchPose = MainGame::AgentAnimator::CatchPose;
    using InteractionPose = MainGame::AgentAnimator::InteractionPose;
    using StunPose = MainGame::AgentAnimator::StunPose;
    using EnemyStunType = States::EnemyStunType;

    static void Describe(engine::Fields<AgentAnimator>& f);

    AgentAnimator() = default;
    // A copy has the editor fields only: no running fade, no flags, no event handlers.
    AgentAnimator(const AgentAnimator& other);
    ~AgentAnimator() override;
    std::unique_ptr<engine::Component> CloneInto(engine::GameObject& target) const override;
    void OnCloned(const engine::CloneMap& map) override;

    // ---- Action flags: set when an action starts, cleared by its animation event or the next command.
    [[nodiscard]] bool Climbing() const { return _climbing; }
    [[nodiscard]] bool Flying() const { return _flying; }
    [[nodiscard]] bool LookAround() const { return _lookAround; }
    [[nodiscard]] bool LookAroundFast() const { return _lookAroundFast; }
    [[nodiscard]] bool LookAroundSit() const { return _lookAroundSit; }
    [[nodiscard]] bool LookOutLeft() const { return _lookOutLeft; }
    [[nodiscard]] bool LookOutRight() const { return _lookOutRight; }
    [[nodiscard]] bool Final() const { return _final; }
    [[nodiscard]] bool EatsStanding() const { return _eatsStanding; }
    // True after Stun until any other command; the stun state reads both so as not to restart a stun.
    [[nodiscard]] bool IsStunned() const { return _isStunned; }
    [[nodiscard]] EnemyStunType StunType() const { return _stunType; }

    // ---- Commands. Each returns at once. Those with a pose look its number up before anything changes
    // and throw KeyNotFoundException when the dictionary lacks it ("Cannot get index by catch pose",
    // "Cannot get index by stun pose"); Stun throws ArgumentOutOfRangeException for an unknown stun type.
    void Move();
    // Cross-fades to the state "Idle"; `duration` is a fraction of the state's length.
    void Idle(float duration);
    // Also ends the climb and the jump (Climbing, Flying).
    void PlayInteraction(InteractionPose pose);
    void PlayLookAround() { PlayInteraction(InteractionPose::LookAround); }
    void PlayLookAroundFast() { PlayInteraction(InteractionPose::LookAroundFast); }
    // Also ends the climb and the jump (Climbing, Flying).
    void Catch(CatchPose pose);
    void Stun(EnemyStunType stunType);
    void Climb();
    void JumpingOff();

    // ---- Waits: see the header comment.
    // PlayInteraction, then until the pose's flag is cleared; at once for a pose that has no flag.
    [[nodiscard]] engine::Task<> Interaction(InteractionPose pose, engine::CancellationToken token);
    // Asks for the climb's top ("Climb" and "ClimbPeak") until Climbing is cleared.
    [[nodiscard]] engine::Task<> CompleteClimbing(engine::CancellationToken token);
    // Asks for the landing until Flying is cleared.
    [[nodiscard]] engine::Task<> Landing(engine::CancellationToken token);
    // Cross-fades to the state "EatsStand" until EatsStanding is cleared.
    [[nodiscard]] engine::Task<> EatsStand(engine::CancellationToken token);

    // ---- The rest of the animator.
    void SetStunDuration(float duration);  // "TrapDuration", which the controller's trap state reads
    [[nodiscard]] bool IsInTrap() const;   // the controller's "IsInTrap"
    void SetAnimatorSpeed(float speed);
    void ApplyRootMotion(bool apply);
    void SetUpdateMode(engine::AnimatorUpdateMode mode);
    // Fade the aim rig's weight to 1 (Enable) or 0 (Disable) over `duration` seconds, or over
    // `_ikEnabledDuration`; 0 (or less) sets it at once. A new fade replaces the running one.
    void EnableIK(float duration);
    void EnableIK() { EnableIK(_ikEnabledDuration); }
    void DisableIK(float duration);
    void DisableIK() { DisableIK(_ikEnabledDuration); }

    // The reset every command starts with (DropParameters: all three), and the end of a climb or jump.
    void DropParameters();
    void DropLinkingProperties();

    // ---- Animation events (the clips call them through the animator; no code does).
    void ActivateInteraction();
    void OnClimbingEnded() { _climbing = false; }
    void OnLanding() { _flying = false; }
    void OnLookAroundEnded() { _lookAround = false; }
    void OnFastLookingEnded() { _lookAroundFast = false; }
    void OnSitLookingEnded() { _lookAroundSit = false; }
    void OnLookOutLeftEnded() { _lookOutLeft = false; }
    void OnLookOutRightEnded() { _lookOutRight = false; }
    void OnFinalEnded() { _final = false; }
    void OnStanded() { _eatsStanding = false; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // IsStunned false, then the three drops: the start of every command but Stun.
    void BeginCommand();
    void DropMainParameters();
    void DropLockParameters();
    void DropLookAtProperties();
    void FadeAim(float target, float duration);
    // The flag an interaction pose raises; null for a pose without one.
    [[nodiscard]] bool* InteractionFlag(InteractionPose pose);
    // Polls `flag` once a frame at Update until it is false.
    engine::Task<> WaitWhileSet(const bool& flag, engine::CancellationToken token);
    [[nodiscard]] engine::Animator& CheckedAnimator() const;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::NavAgent> _agent;
    engine::Ref<engine::Animator> _aimLayer;
    engine::Ref<IAgentSpeed> _body;
    engine::Ref<MainGame::Interaction::IAgentWakeUpInteraction> _wakeUpInteraction;
    engine::AnimationCurve _walkCurve;
    float _minSpeed = 1.5f;
    float _maxSpeed = 3.6f;
    float _dampingSpeed = 1;
    float _increaseSpeed = 1.5f;
    float _ikEnabledDuration = 0.25f;
    std::vector<PoseIndex<CatchPose>> _catchIndexes;
    std::vector<PoseIndex<InteractionPose>> _interactionIndexes;
    std::vector<PoseIndex<StunPose>> _stunIndexes;

    engine::Tween _tween;
    float _speed = 0;
    bool _run = false;
    bool _climbing = false;
    bool _flying = false;
    bool _lookAround = false;
    bool _lookAroundFast = false;
    bool _lookAroundSit = false;
    bool _lookOutLeft = false;
    bool _lookOutRight = false;
    bool _final = false;
    bool _eatsStanding = false;
    bool _isStunned = false;
    EnemyStunType _stunType = EnemyStunType::Brick;
    std::vector<std::shared_ptr<void>> _eventHandlers;  // removed from the animator when they go
};

}  // namespace MainGame::AntagonistBrain
