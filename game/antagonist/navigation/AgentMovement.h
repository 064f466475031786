#pragma once
// The antagonist's moves over the navigation mesh (scene component beside its NavAgent): going to points,
// chasing a moving target, stopping, being placed and turned, skipping ahead along the path, reachability.
// Each frame it decides whether the agent has arrived (OnPathComplete) and whether it has stepped onto a
// link that a link component crosses (OnLinkingStart) or off it again (OnLinkingEnd).
//
// The agent steps after the update routines, so the check in Update reads the state of the previous step;
// a link is found while the agent stands at its start (engine/navigation/NavAgent.h).
//
// Content: {"type": "AgentMovement", "_agent": "Antagonist:NavAgent", "_updateDelay": 200}

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/IAgentSpeed.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/IChangableTransform.h"
#include "game/core/NavigationPath.h"

namespace engine {
template <class T>
class Fields;
class Transform;
}  // namespace engine

namespace MainGame::AntagonistBrain::Links {
class INavigationLink;
}

namespace MainGame::AntagonistBrain::Movement {

class AgentMovement final : public engine::Behaviour, public IChangableTransform, public IAgentSpeed {
public:
    static void Describe(engine::Fields<AgentMovement>& f);

    AgentMovement() = default;
    AgentMovement(const AgentMovement& other);
    std::unique_ptr<engine::Component> CloneInto(engine::GameObject& target) const override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Event<Links::INavigationLink&> OnLinkingStart;
    engine::Event<> OnLinkingEnd;
    engine::Event<> OnPathComplete;

    // ---- Queries.
    [[nodiscard]] engine::NavAgent* Agent() const { return _agent.Get(); }
    [[nodiscard]] engine::Vector3 Position() const override;
    [[nodiscard]] engine::Quaternion Rotation() const override;
    [[nodiscard]] engine::Vector3 LastPoint() const;
    [[nodiscard]] bool AgentEnabled() const;
    [[nodiscard]] bool IsOnNavMesh() const;
    // Enabled, with a path, not stopped and not on a link: when TeleportTo works.
    [[nodiscard]] bool PathTeleportReady() const;
    // The agent's speed over the ground while it is enabled; its speed setting while it is disabled.
    [[nodiscard]] float Velocity() const;
    [[nodiscard]] float StoppingDistance() const;
    [[nodiscard]] float RemainingDistance() const;
    // Until the body exists, the speed the animation blends on is the agent's.
    [[nodiscard]] float CurrentSpeed() const override { return Velocity(); }
    // The agent and its path as the path measures read them.
    [[nodiscard]] const Utils::INavigationPath& NavigationPath() const { return _path; }

    [[nodiscard]] bool Linking() const { return _linking; }
    void SetLinking(bool linking) { _linking = linking; }

    // ---- Commands.
    void MoveTo(const engine::Vector3& point);
    void MoveTo(const engine::Transform& transform);
    // Follows the target until MoveTo, Stop, a link or destruction; the first aim happens in the call.
    void ChaseTo(ITransform& target);
    void Stop();
    // Skips ahead to the pose keeping the path and the speed; false, changing nothing, unless
    // PathTeleportReady().
    bool TeleportTo(const engine::Vector3& position, const engine::Quaternion& rotation);
    void SetPosition(const engine::Vector3& position) override;
    void SetRotation(const engine::Quaternion& rotation) override;
    void SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation) override;
    // Reachable by a complete path.
    [[nodiscard]] bool CanMoveTo(const engine::Vector3& point) const;
    [[nodiscard]] bool CanMoveTo(const ITransform& target) const;
    // Also the length of that path along its corners (logged), 0 when there is none.
    bool CanMoveTo(const ITransform& target, float& distance) const;
    void SetSpeed(float speed);
    // Switches the agent and both of its update flags.
    void ActiveAgentUpdating(bool active);
    // Forgets the link without any event.
    void BreakLink() { _linking = false; }

protected:
    // Without an agent named in content, the one on the same object.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    class Path final : public Utils::INavigationPath {
    public:
        explicit Path(const AgentMovement& owner) : _owner(&owner) {}
        void Rebind(const AgentMovement& owner) { _owner = &owner; }
        [[nodiscard]] bool enabled() const override;
        [[nodiscard]] bool hasPath() const override;
        [[nodiscard]] bool isStopped() const override;
        [[nodiscard]] engine::Vector3 position() const override;
        [[nodiscard]] engine::Vector3 destination() const override;
        [[nodiscard]] std::vector<engine::Vector3> Corners() const override;

    private:
        const AgentMovement* _owner;
    };

    void CheckLink();
    [[nodiscard]] const ITransform* Target() const;
    void SetTarget(ITransform* target);
    engine::Task<void> Chase(engine::CancellationToken token);

    engine::Ref<engine::NavAgent> _agent;
    int _updateDelay = 1;
    Extensions::Async::AsyncExtensions::Source _token;
    ITransform* _target = nullptr;
    // Set when the target is a scene object, so a destroyed one reads as none.
    engine::Ref<ITransform> _targetLife;
    bool _targetIsObject = false;
    bool _linking = false;
    Path _path{*this};
};

}  // namespace MainGame::AntagonistBrain::Movement
