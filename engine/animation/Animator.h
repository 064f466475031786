#pragma once
// The animator: plays an AnimatorController (AnimatorController.h) on an object, headless. Nothing is posed;
// what it keeps is what game code reads and waits on: which state each layer plays and how far, parameters,
// events at clip times, state behaviours, root motion and the goals of the IK pass.
//
//   animator.SetController(Content::LoadAsset<AnimatorController>("Animators/Guard"));
//   auto step = animator.AddEventHandler("Step", [this] { PlayStep(); });   // reset the handle to remove
//   animator.SetFloat("Speed", 2.5f);
//   animator.CrossFade("Run", 0.2f);
//
// Rules.
// - Stepping. An enabled animator on an active object is evaluated once a frame in the Application's
//   Animation phase (after late update, Application.h) by the frame's scaled delta time, or the unscaled one
//   in UpdateMode::UnscaledTime, times `speed`. In UpdateMode::AnimatePhysics it is evaluated in each fixed
//   step instead, by the fixed step, after the fixed updates and tickables and before the physics step. In
//   UpdateMode::Manual only Update(dt) evaluates it; Update works on a disabled animator too. Animators are
//   evaluated in the order they were enabled. No wall clock: two runs with the same steps give the same
//   states.
// - One evaluation, per layer in order: pending exits and the entry of a state that was switched to; the
//   times advance (a state by its speed times the animator's); events whose times were passed fire, in time
//   order (an event at the very start of a state fires in its first evaluation that moves time); transitions
//   are tried in their order, the first that holds starts (its trigger parameters are consumed; none starts
//   while the layer cross-fades); then, for the whole animator, root motion moves the object; behaviours get
//   OnStateUpdate, so they see this evaluation's `velocity`; then the IK pass of layers with "ikPass" calls
//   the IK handler.
// - Play and CrossFade take effect at once for what the state info reports; the behaviours' exit and enter
//   hooks follow in the next evaluation. CrossFade with a duration of 0 (or less) is a Play. Play of the
//   state already playing, without a time, keeps its time; a cross-fade to the state that plays (or that the
//   layer fades to already) changes nothing.
// - Unknown parameters and states are warnings in the log and change nothing; a parameter of another type
//   likewise. An event with no handler is ignored.
// - Deactivating the object (not disabling the animator) resets it: parameters to their defaults, every
//   layer back to its default state at time 0 (entered again in the next evaluation, without exit hooks
//   for what was left), layer weights, IK goals and the rig weight as they were at the start. The reset
//   lands when the object is active again, before anything reads or changes the animator, so the other
//   components' OnDisable still read what played (a keeper that restores it in its OnEnable works in either
//   component order). The behaviours' copies and the event handlers stay.
// - Root motion: `velocity` is the base layer's root velocity in the last evaluation (blended across a
//   cross-fade, by the states' speeds and the animator's), in world space. With applyRootMotion the
//   evaluation moves the object by it.
// - Main thread only. Handlers and behaviours may call the animator (Play, parameters) from inside an
//   evaluation; a Play there applies to the rest of it as above. Update from inside an evaluation, and what
//   is left of an evaluation whose handler set another controller, are skipped.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime, Manual, AnimatePhysics };
HUSH_ENUM_NAMES(AnimatorUpdateMode, Normal, UnscaledTime, Manual, AnimatePhysics)

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
enum class AvatarIKHint { LeftKnee, RightKnee, LeftElbow, RightElbow };

class Animator final : public Behaviour {
public:
    Animator();
    Animator(const Animator& other);
    ~Animator() override;
    std::unique_ptr<Component> CloneInto(GameObject& target) const override;

    [[nodiscard]] static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    // ---- The controller. Setting one starts every layer in its default state with default parameters
    // (IK goals and the rig weight start afresh too); null stops the animator (nothing to play).
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
        return _controller;
    }
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Back to the start of the controller: what deactivation does.
    void Rebind();

    // ---- Parameters, by name or hash.
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] float GetFloat(int hash) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    [[nodiscard]] int GetInteger(std::string_view name) const;
    [[nodiscard]] int GetInteger(int hash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] bool GetBool(int hash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    [[nodiscard]] int parameterCount() const;
    [[nodiscard]] const AnimatorControllerParameter& GetParameter(int index) const;  // its name and type

    // ---- States. `layer` -1: the first layer that has the state. A missing normalisedTime: 0, or the
    // current time when the state is playing already.
    void Play(std::string_view stateName, int layer = -1, std::optional<float> normalizedTime = {});
    void Play(int stateNameHash, int layer = -1, std::optional<float> normalizedTime = {});
    // A fade to the state over a fraction of the current state's length, played at its speed (CrossFade),
    // or over seconds (CrossFadeInFixedTime); the destination starts at `normalizedTimeOffset`.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float normalizedTimeOffset = 0);
    [[nodiscard]] bool HasState(int layer, int stateNameHash) const;

    [[nodiscard]] int layerCount() const;
    [[nodiscard]] std::string GetLayerName(int layer) const;
    [[nodiscard]] int GetLayerIndex(std::string_view layerName) const;  // -1 when there is none
    [[nodiscard]] float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);  // kept within 0..1
    // The state a layer plays (the source of a cross-fade) and the one it fades to (empty otherwise).
    // An index out of range throws ArgumentOutOfRangeException.
    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    [[nodiscard]] AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    [[nodiscard]] bool IsInTransition(int layer) const;
    // The clips of those states (none for no state), weighted by the fade.
    [[nodiscard]] std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    [[nodiscard]] std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;

    // ---- Time.
    [[nodiscard]] float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    [[nodiscard]] AnimatorUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
    // One evaluation by `deltaTime` seconds (times `speed`), whatever the update mode and enabled flag.
    void Update(float deltaTime);

    // ---- Events. Handlers of a name run in the order they were added; resetting the handle removes one.
    [[nodiscard]] std::shared_ptr<void> AddEventHandler(std::string function, std::function<void()> handler);
    // A handler that reads the event's parameters.
    [[nodiscard]] std::shared_ptr<void> AddEventHandler(std::string function,
                                                        std::function<void(const AnimationEvent&)> handler);
    // Runs the handlers of `function` as an event of a clip would (tests, scripted clips).
    void FireEvent(std::string_view function);
    void FireEvent(const AnimationEvent& event);

    // ---- Root motion.
    [[nodiscard]] bool applyRootMotion() const { return _applyRootMotion; }
    void SetApplyRootMotion(bool apply) { _applyRootMotion = apply; }
    [[nodiscard]] Vector3 velocity() const;
    // How far the last evaluation's root motion went (world space), applied or not.
    [[nodiscard]] const Vector3& deltaPosition() const;

    // ---- The IK pass: goals and hints as set, read back by the pass and by tests. Weights within 0..1.
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    [[nodiscard]] Vector3 GetIKPosition(AvatarIKGoal goal) const;
    [[nodiscard]] Quaternion GetIKRotation(AvatarIKGoal goal) const;
    [[nodiscard]] float GetIKPositionWeight(AvatarIKGoal goal) const;
    [[nodiscard]] float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetIKHintPosition(AvatarIKHint hint, const Vector3& position);
    void SetIKHintPositionWeight(AvatarIKHint hint, float weight);
    [[nodiscard]] Vector3 GetIKHintPosition(AvatarIKHint hint) const;
    [[nodiscard]] float GetIKHintPositionWeight(AvatarIKHint hint) const;
    // Called with the layer's index in each evaluation's IK pass, for the layers with "ikPass".
    void SetIKHandler(std::function<void(int layer)> handler) { _ikHandler = std::move(handler); }
    // How many IK passes have run (a test's proof that the pass happened).
    [[nodiscard]] int ikPassCount() const { return _ikPassCount; }

    // ---- The rig layer (aim constraints and the like), by its weight within 0..1.
    [[nodiscard]] float rigWeight() const;
    void SetRigWeight(float weight);

    static void Describe(Fields<Animator>& f) {
        f.Asset("controller", &Animator::_controller)
            .Field("speed", &Animator::_speed)
            .Field("applyRootMotion", &Animator::_applyRootMotion)
            .Field("updateMode", &Animator::_updateMode)
            .Field("rigWeight", &Animator::_rigWeight);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Runtime;
    struct Handler;
    friend struct AnimatorInternals;

    // The running state, built on first use; applies a reset that deactivation left pending.
    [[nodiscard]] Runtime& Run() const;

    // Authored (content) values; the running ones live in the Runtime where a reset must restore them.
    std::shared_ptr<const AnimatorController> _controller;
    float _speed = 1;
    bool _applyRootMotion = false;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    float _rigWeight = 1;

    std::function<void(int)> _ikHandler;
    int _ikPassCount = 0;
    std::vector<std::shared_ptr<Handler>> _handlers;  // outlive the Runtime: a new controller keeps them
    mutable std::shared_ptr<Runtime> _run;            // shared: an evaluation keeps it while handlers run
    mutable bool _resetPending = false;
    bool _evaluating = false;
    std::shared_ptr<void> _stepping;  // the entry in the Application's list of animators while enabled
};

// Registers the component "Animator" and the asset "AnimatorController" with the content registry
// (engine/content/Content.h), the timeline types (RegisterTimelineContent, Timeline.h), "ClipAnimation"
// (ClipAnimation.h) and "VideoPlayer" (VideoPlayer.h).
void RegisterAnimationContent();

}  // namespace engine
