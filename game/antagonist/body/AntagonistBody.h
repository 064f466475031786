#pragma once
// The antagonist's body (scene component on the antagonist's object): the one part the brain talks to. It
// relays the events of its movement, its link traversal, its catch area and its stun triggers under one set
// of names, casts the catch rays, runs the tweened moves and turns of scripted motion (link crossings,
// hiding-place searches, the catch cutscene) and switches the whole antagonist on and off.
//
// Switched off (Enabled() false, as it starts), walking, chasing and stopping requests are dropped: the
// next state entry issues new ones. The model is hidden and the rigid body does not collide. Placements,
// teleports, speed and agent switches still go through.
//
// Events are subscribed while the component is enabled; disabling it drops them and kills the running
// scripted moves (whose callers then continue).
//
// Content ("type": "AntagonistBody"):
//   {"type": "AntagonistBody", "_movement": "Antagonist:AgentMovement",
//    "_playerTrigger": "Antagonist/CatchArea:PlayerTrigger", "_linking": "Antagonist:AgentLinking",
//    "_agent": "Antagonist:NavAgent", "_body": "Antagonist:Rigidbody",
//    "_changeSkin": "Antagonist:ChangeCharacterSkin", "_rushSound": "Antagonist/Rush:AudioSource",
//    "_stunTriggers": ["Antagonist/Stun:EnemyStunTrigger"], "_catchAreaRadius": 0.25,
//    "_checkCathWithRay": true, "_catchRayPoint1": "Antagonist/Chest", "_catchRayPoint2": "Antagonist/Hips",
//    "_catchLayerMask": 1537}
// `_catchLayerMask` is a layer mask (a bit per layer: "Default" 1, "Door" 512, "Transparent" 1024, ...); it
// must leave out the player's own layer and the antagonist's trigger volumes. An operation that needs an
// unset `_movement`, `_linking`, `_playerTrigger`, `_changeSkin` or ray point (with `_checkCathWithRay`)
// throws InvalidOperationException naming the field; the rigid body, the rush sound and the stun triggers
// may be left out.

#include <memory>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/IAgentSpeed.h"
#include "game/antagonist/links/IAgentLinking.h"
#include "game/antagonist/links/INavigationLink.h"
#include "game/antagonist/navigation/AgentMovement.h"
#include "game/antagonist/skins/ChangeCharacterSkin.h"
#include "game/antagonist/stun/EnemyStunTrigger.h"
#include "game/core/IChangableTransform.h"
#include "game/interaction/ICharacter.h"
#include "game/interaction/IDoorsOpening.h"
#include "game/interaction/IEnemyStun.h"
#include "game/interaction/PlayerTrigger.h"

namespace engine {
template <class T>
class Fields;
class Transform;
}  // namespace engine

namespace MainGame::AntagonistBrain {

class AntagonistBody final : public engine::Behaviour,
                             public Character::ICharacter,
                             public Interaction::IDoorsOpening,
                             public Movement::IChangableTransform,
                             public IAgentSpeed {
public:
    static void Describe(engine::Fields<AntagonistBody>& f);

    AntagonistBody() = default;
    // A copy has the editor fields only: no subscriptions, no running moves, switched off.
    AntagonistBody(const AntagonistBody& other);
    ~AntagonistBody() override;
    std::unique_ptr<engine::Component> CloneInto(engine::GameObject& target) const override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Event<> OnPathComplete;
    // The player's body entered the catch area.
    engine::Event<> OnPlayerTouch;
    // A stun trigger was touched by something that can stun.
    engine::Event<Stun::IEnemyStun&> OnProjectileEnter;
    // A footstep of the walk animation.
    engine::Event<> OnAntagonistStep;
    engine::Event<Links::INavigationLink&> OnLinkingStart;
    // A link ended, or was broken (also when none ran).
    engine::Event<> OnLinkingEnd;

    // ---- Queries.
    // Switched on: false until the first SetActive(true).
    [[nodiscard]] bool Enabled() const { return _enabled; }
    [[nodiscard]] engine::NavAgent* Agent() const;
    // The type of the link being (or last) crossed.
    [[nodiscard]] Links::LinkType LinkingType() const;
    [[nodiscard]] bool IsPlayerInCatchArea() const;
    [[nodiscard]] bool Linking() const;
    [[nodiscard]] bool IsOnNavMesh() const;
    [[nodiscard]] float RemainingDistance() const;
    [[nodiscard]] float StoppingDistance() const;
    [[nodiscard]] bool AgentEnabled() const;
    [[nodiscard]] bool PathTeleportReady() const;
    [[nodiscard]] engine::Vector3 LastPoint() const;
    [[nodiscard]] engine::Vector3 Position() const override;
    [[nodiscard]] engine::Quaternion Rotation() const override;
    [[nodiscard]] float CatchAreaRadius() const { return _catchAreaRadius; }
    // While a position tween runs, the speed of the last speed-based move (also during a duration-based
    // one); otherwise the movement's velocity.
    [[nodiscard]] float CurrentSpeed() const override;
    // Above the player's body (2): a two-sided door swings away from the antagonist.
    [[nodiscard]] int Priority() const override { return 3; }
    [[nodiscard]] bool AutoOpen() const override { return true; }

    // ---- Commands that need the body switched on (dropped silently otherwise).
    void MoveTo(const engine::Vector3& point);
    void MoveTo(const engine::Transform& transform);
    void ChaseTo(Movement::ITransform& target);
    void Stop();

    // ---- Forwarded to the movement whether switched on or not.
    void SetSpeed(float speed);
    void ActiveAgentUpdating(bool active);
    [[nodiscard]] bool CanMoveTo(const engine::Vector3& point) const;
    [[nodiscard]] bool CanMoveTo(const Movement::ITransform& target) const;
    bool CanMoveTo(const Movement::ITransform& target, float& distance) const;
    bool TeleportTo(const engine::Vector3& position, const engine::Quaternion& rotation);
    void SetPosition(const engine::Vector3& position) override;
    void SetRotation(const engine::Quaternion& rotation) override;
    void SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation) override;

    // ---- Links.
    // Freezes the crossing where it is; no event.
    void StopLinking();
    // Breaks the crossing off, then raises OnLinkingEnd (whether a link ran or not).
    void BreakLink();

    // Switches the antagonist on or off: Enabled, the rigid body's collisions, the model (and its
    // particles). Switched off during a crossing, the link is broken and the agent owns the position again.
    void SetActive(bool active);

    // ---- Looks.
    void ActivateDefaultSkin();
    void ActiveElectricSkin();
    // Plays the rush sound first.
    void ActiveGhostSkin();

    // ---- Scripted moves of the movement's object. Each stops the movement (switched on or not), kills the
    // running tween of its kind and starts its own; it ends when that tween is killed (its completion, a
    // newer move of the same kind, disabling the body) or when `token` is cancelled, which kills the tween
    // where it is. None of them throws on cancellation.
    engine::Task<> ChangeRotationTo(engine::Quaternion rotation, float duration,
                                    engine::CancellationToken token,
                                    engine::Ease ease = engine::Ease::Linear);
    engine::Task<> ChangePositionTo(engine::Vector3 position, float duration, engine::CancellationToken token,
                                    engine::Ease ease = engine::Ease::Linear);
    // `speed` in units per second; it is what CurrentSpeed reports until the next speed-based move.
    engine::Task<> ChangePositionBySpeed(engine::Vector3 position, float speed,
                                         engine::CancellationToken token,
                                         engine::Ease ease = engine::Ease::Linear);
    // Time scale of the running position or rotation tween, if any: 0 pauses, 1 resumes.
    void SetPositionChangingTimeScale(float scale);
    void SetRotationChangingTimeScale(float scale);

    // ---- The catch rays, from the chest (point 1) and the lower body (point 2) toward `catchPoint`
    // against `_catchLayerMask`. True when ray 1 is clear, or when `needDownRay` is set and ray 2 is clear;
    // always false with `_checkCathWithRay` off. Logs both rays' results.
    [[nodiscard]] bool TryRaycast(const engine::Vector3& catchPoint, bool needDownRay) const;

    // Called by the walk animation's step events.
    void OnStep();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] Movement::AgentMovement& Movement() const;
    static engine::Task<> Await(engine::Tween tween, engine::CancellationToken token);
    void KillMoves();

    engine::Ref<Movement::AgentMovement> _movement;
    engine::Ref<Interaction::PlayerTrigger> _playerTrigger;
    engine::Ref<Links::IAgentLinking> _linking;
    engine::Ref<engine::NavAgent> _agent;  // editor data only: Agent() is the movement's
    engine::Ref<engine::Rigidbody> _body;
    engine::Ref<ChangeCharacterSkin> _changeSkin;
    engine::Ref<engine::AudioSource> _rushSound;
    std::vector<engine::Ref<Stun::EnemyStunTrigger>> _stunTriggers;
    float _catchAreaRadius = 0.25f;
    bool _checkCathWithRay = false;
    engine::Ref<engine::Transform> _catchRayPoint1;
    engine::Ref<engine::Transform> _catchRayPoint2;
    int _catchLayerMask = 0;
    engine::Tween _movePosition;
    engine::Tween _moveRotation;
    float _currentSpeed = 0;
    bool _enabled = false;

    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::AntagonistBrain
