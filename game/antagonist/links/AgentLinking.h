#pragma once
// The antagonist's off-mesh link traversal (component on the antagonist's object). While enabled it answers
// the movement's OnLinkingStart: it makes a one-use traversal object for the link's kind and starts the
// link's own routine, which moves the antagonist with tweens and animator actions and at the end hands the
// agent back to the mesh with its link completed (the movement then sees it off the link and raises
// OnLinkingEnd). The brain's linking state breaks the link whenever it leaves, also after a normal crossing,
// so every crossing ends with the antagonist placed on the mesh at the link's end point.
//
// Dispatch, StartClimbing(link), inside the link-start event:
//   1. log "Start linking";
//   2. _lastLink and LinkType become the link's, before any traversal runs (a crossing that ends at once
//      must already find them: the brain's break warps to _lastLink's end);
//   3. by the link's class: JumpingOffLink (JumpingOff traversal), DefaultLink (DefaultMove traversal),
//      TeleportLink (placed at its end one frame later, so that every listener of the link-start event,
//      whatever their order, has run before the crossing ends), ClimbingLink (Climbing traversal, hold by
//      hold). A climbing link whose content is broken (see ClimbingLink.h), like any other link component,
//      starts nothing: the agent crosses it by the engine's own means (its autoTraverseOffMeshLink), an
//      error in the log.
//
// Content: {"type": "AgentLinking", "_animator": "Antagonist:AgentAnimator",
//           "_movement": "Antagonist:AgentMovement", "_agent": "Antagonist:NavAgent",
//           "_antagonistBody": "Antagonist:AntagonistBody", "_climbingIK": "Antagonist:AgentClimbingIK",
//           "_startSettings": {"HandsDuration": 0.3, "FootsDuration": 0.3, "TransformDuration": 0.3},
//           "_endSettings": {"HandsDuration": 0.3, "FootsDuration": 0.3, "TransformDuration": 0.3}}
// A field left out is the component of that type on the same object (the climbing IK: on it or below it),
// if any. A crossing that needs one that is missing throws InvalidOperationException naming the field.

#include <functional>
#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/links/AgentClimbingIK.h"
#include "game/antagonist/links/ClimbingData.h"
#include "game/antagonist/links/IAgentLinking.h"
#include "game/antagonist/links/INavigationLink.h"
#include "game/antagonist/navigation/AgentMovement.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::AntagonistBrain::Links {

class AgentLinking final : public engine::Behaviour, public IAgentLinking {
public:
    static void Describe(engine::Fields<AgentLinking>& f);

    AgentLinking() = default;
    // A copy has the editor fields only: no subscription, no last link.
    AgentLinking(const AgentLinking& other);
    ~AgentLinking() override;
    std::unique_ptr<engine::Component> CloneInto(engine::GameObject& target) const override;
    void OnCloned(const engine::CloneMap& map) override;

    class JumpingOff;
    class DefaultMove;
    class Climbing;

    // How long the limbs and the body take to reach the holds at a climb's start (and to leave them at its
    // end): feet and knees fade over FootsDuration, hands and elbows over HandsDuration, the body moves onto
    // the first hook over TransformDuration (start only), and the climb waits HandsDuration before it moves.
    struct TransitionDuration {
        float HandsDuration = 0.3f;
        float FootsDuration = 0.3f;
        float TransformDuration = 0.3f;

        static void Describe(engine::Fields<TransitionDuration>& f);
    };

    // The type of the current or last link; None before the first crossing. Kept after a crossing ends and
    // after a break.
    [[nodiscard]] Links::LinkType LinkType() const override { return _linkType; }

    // The dispatch (see the header comment); the movement's link-start event calls it.
    void StartClimbing(INavigationLink& link);
    // Freezes the current crossing where it is; nothing without one.
    void Stop() override;
    // Nothing without a last link; otherwise breaks it off, clears the movement's Linking, places the
    // antagonist on the mesh at the link's end (the movement's SetPosition: a probe within 0.5, the link-end
    // event) and forgets the link.
    void Break() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] AntagonistBody& Body() const;
    [[nodiscard]] engine::NavAgent& Agent() const;
    [[nodiscard]] AgentAnimator& Animator() const;
    [[nodiscard]] AgentClimbingIK& ClimbingIK();

    engine::Ref<AgentAnimator> _animator;
    engine::Ref<Movement::AgentMovement> _movement;
    engine::Ref<engine::NavAgent> _agent;
    engine::Ref<AntagonistBody> _antagonistBody;
    engine::Ref<AgentClimbingIK> _climbingIK;
    TransitionDuration _startSettings;
    TransitionDuration _endSettings;
    engine::Ref<INavigationLink> _lastLink;
    Links::LinkType _linkType = Links::LinkType::None;
    engine::Subscription _subscription;
};

// The agent's hand-back at the end of a crossing that ends normally: the agent enabled with its position
// updating, the off-mesh link completed, and a velocity of the agent's speed along `direction`.
void HandBack(engine::NavAgent& agent, const engine::Vector3& direction);

// One jump down a JumpingOffLink. Made by the dispatch, which switches the agent off for the crossing;
// disposed by the link when the jump returns without error. After disposal Stop, Resume and Break do
// nothing, and Jumping and a second Dispose throw "Jumping is already disposed".
class AgentLinking::JumpingOff {
public:
    JumpingOff(AntagonistBody& antagonist, engine::NavAgent& agent, AgentAnimator& animator);

    // Takes the start pose (a move at the agent's speed and a turn over `setPoseDuration`, together), then
    // falls along `curve` (time 0 to 1, clamped fraction of the way, at `speed` per second, a step at each
    // frame's end), lands (the animator's landing) and hands back along the object's forward direction with
    // root motion off, logging "CompleteOffMeshLink". A cancelled token ends it at its next step, without the
    // hand-back; the link's Break restores the agent.
    engine::Task<> Jumping(engine::AnimationCurve curve, engine::CancellationToken token,
                           engine::Vector3 startPosition, engine::Quaternion startRotation,
                           engine::Vector3 endPosition, float setPoseDuration, float speed);
    // The fall and the pose's tweens freeze where they are, and go on.
    void Stop();
    void Resume();
    // The agent enabled with its position updating, root motion off.
    void Break();
    void Dispose();
    [[nodiscard]] bool Disposed() const { return _disposed; }

private:
    void SetTimeScale(float scale);

    engine::Ref<AntagonistBody> _antagonist;
    engine::Ref<engine::NavAgent> _currentAgent;
    engine::Ref<AgentAnimator> _animator;
    bool _disposed = false;
    float _timeScale = 1;
};

// One scripted walk along a DefaultLink, as JumpingOff; its texts are "Link is already disposed".
class AgentLinking::DefaultMove {
public:
    DefaultMove(AntagonistBody& antagonist, engine::NavAgent& agent);

    // Together: a move to `startPosition` and on to `endPosition`, both at the agent's speed, and a turn to
    // `startRotation` over `setPoseDuration`. Then, unless cancelled, the object exactly at `endPosition`, a
    // hand-back along start-to-end (no velocity when they coincide) and "CompleteOffMeshLink".
    engine::Task<> Move(engine::CancellationToken token, engine::Vector3 startPosition,
                        engine::Quaternion startRotation, engine::Vector3 endPosition, float setPoseDuration);
    void Stop();
    void Resume();
    // The agent enabled with its position updating.
    void Break();
    void Dispose();
    [[nodiscard]] bool Disposed() const { return _disposed; }

private:
    engine::Task<> MovePosition(engine::CancellationToken token, engine::Vector3 startPosition,
                                engine::Vector3 endPosition, float speed);

    engine::Ref<AntagonistBody> _antagonist;
    engine::Ref<engine::NavAgent> _currentAgent;
    bool _disposed = false;
};

// One climb along a ClimbingLink. Made by the dispatch: it switches the climbing IK on and the agent off.
// Disposed by the link when the climb returns without error. After disposal Break does nothing,
// UpdatePosition throws "Climbing is disposed" and a second Dispose "Climbing is already disposed".
class AgentLinking::Climbing {
public:
    Climbing(engine::NavAgent& agent, AgentClimbingIK& agentIK, AgentAnimator& animator,
             AntagonistBody& antagonistBody, TransitionDuration startSettings,
             TransitionDuration endSettings);

    // The whole climb: on the ladder (parented, world pose kept), to the start point, the limbs onto the
    // holds, hold by hold at `speedGetter()` of the chain per second (each segment its hook's share), the
    // climb-over, the limbs off and on to the end point, the agent handed back. A cancelled token ends it
    // at its next step, without the hand-back; the link's Break restores the agent.
    engine::Task<> UpdatePosition(ClimbingData data, engine::CancellationToken token,
                                  std::function<float()> speedGetter);
    // A straight move and a turn, together, over `duration`; nothing with a cancelled token.
    engine::Task<> MoveTo(engine::Vector3 position, engine::Quaternion rotation, float duration,
                          engine::CancellationToken token);
    engine::Task<> Complete(engine::Vector3 endPosition, engine::Quaternion rotation,
                            engine::CancellationToken token);
    // Fades feet and knees over `foots` seconds and hands and elbows over `hands` to `target`.
    void SetWeight(float foots, float hands, float target);
    // Unless disposed: the weights to 0 at once, root motion off, update mode normal, off the ladder, the
    // IK off, the agent on with its rotation and position updating and its link completed.
    void Break();
    void Dispose();
    [[nodiscard]] bool Disposed() const { return _disposed; }

private:
    engine::Ref<engine::NavAgent> _currentAgent;
    engine::Ref<AgentClimbingIK> _currentAgentIK;
    engine::Ref<AgentAnimator> _animator;
    engine::Ref<AntagonistBody> _antagonistBody;
    TransitionDuration _startSettings;
    TransitionDuration _endSettings;
    bool _disposed = false;
};

}  // namespace MainGame::AntagonistBrain::Links
