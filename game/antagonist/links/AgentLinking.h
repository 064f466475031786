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
//      whatever their order, has run before the crossing ends). Climbing links come with the climbing
//      traversal; until then a climbing link, like any other link component, starts nothing and the agent
//      crosses it by the engine's own means (its autoTraverseOffMeshLink), a warning in the log.
//
// Content: {"type": "AgentLinking", "_animator": "Antagonist:AgentAnimator",
//           "_movement": "Antagonist:AgentMovement", "_agent": "Antagonist:NavAgent",
//           "_antagonistBody": "Antagonist:AntagonistBody"}
// A field left out is the component of that type on the same object, if any. A crossing that needs one
// that is missing throws InvalidOperationException naming the field.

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

    engine::Ref<AgentAnimator> _animator;
    engine::Ref<Movement::AgentMovement> _movement;
    engine::Ref<engine::NavAgent> _agent;
    engine::Ref<AntagonistBody> _antagonistBody;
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

}  // namespace MainGame::AntagonistBrain::Links
