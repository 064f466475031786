#pragma once
// Where the antagonist goes when it is not simply chasing: a point of interest of the current patrol zone,
// a noise, a firecracker, the player's last position, a hiding place it saw the player enter, a crouch spot
// near a player who left the mesh, the end of the link a climbing player took. It holds the target
// (TargetPoint) and the point to search on arrival (Interest) and announces target changes through
// OnPositionChanged; it never moves the antagonist itself: the behaviour states walk to what it chose.
//
// One object per gameplay scene, made eagerly by the scene's container before any state object, so its
// handlers on the shared sensor and body events run before any state's. Ticked and disposed by the
// container.
//
// Targets are shared handles; those of scene points (spots, hiding places) do not own them: they are
// objects of the patrol's own scene.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/HearableSound.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/links/INavigationLink.h"
#include "game/core/IPointOfInterest.h"
#include "game/core/IWayPoint.h"

namespace MainGame {
class HidePlayer;
}
namespace MainGame::Character {
class Player;
class DropPetard;
}  // namespace MainGame::Character
namespace MainGame::AntagonistBrain::States {
class AntagonistStateMachine;
}

namespace MainGame::AntagonistBrain {

class AntagonistEarsSensor;
class AntagonistEyesSensor;
class AntagonistStats;
class CheckNavmesh;
class GetInterest;

class Patrol final : public engine::ITickable, public engine::IDisposable {
public:
    // The one reusable target for a bare position: always a Patrol point of weight 1, always available.
    class FakeWayPoint final : public IWayPoint {
    public:
        [[nodiscard]] engine::Vector3 Position() const override { return _position; }
        [[nodiscard]] engine::Quaternion Rotation() const override { return _rotation; }
        void SetPosition(const engine::Vector3& position) { _position = position; }
        void SetRotation(const engine::Quaternion& rotation) { _rotation = rotation; }
        [[nodiscard]] ::MainGame::AntagonistBrain::InterestType InterestType() const override {
            return ::MainGame::AntagonistBrain::InterestType::Patrol;
        }
        [[nodiscard]] float Weight() const override { return 1; }
        [[nodiscard]] bool Available() const override { return true; }

    private:
        engine::Vector3 _position{0, 0, 0};
        engine::Quaternion _rotation{1, 0, 0, 0};
    };

    // The text the log gives the patrol's own point in "Way point: {0}, is new: {1}".
    static constexpr const char* FakeWayPointText = "FakeWayPoint";

    // Subscribes its handlers (see the .cpp for the order). `antagonist` and the links are scene components
    // and may be destroyed first: the patrol then ignores them. Throws engine::ArgumentNullException for a
    // missing service.
    Patrol(std::shared_ptr<Character::Player> player, AntagonistBody& antagonist,
           std::shared_ptr<AntagonistBrain::GetInterest> getInterest,
           std::shared_ptr<MainGame::HidePlayer> hidePlayer,
           std::shared_ptr<AntagonistEyesSensor> antagonistEyes,
           std::shared_ptr<AntagonistEarsSensor> antagonistEars,
           std::shared_ptr<AntagonistBrain::CheckNavmesh> checkNavmesh,
           std::shared_ptr<States::AntagonistStateMachine> antagonistStateMachine,
           std::shared_ptr<AntagonistStats> stats, std::shared_ptr<Character::DropPetard> dropPetard,
           std::vector<engine::Ref<Links::INavigationLink>> links);
    ~Patrol() override;
    Patrol(const Patrol&) = delete;
    Patrol& operator=(const Patrol&) = delete;

    // Raised when the target changed to a new value (see SetTargetPoint).
    engine::Event<> OnPositionChanged;

    // The current target; null for none.
    [[nodiscard]] const std::shared_ptr<IWayPoint>& TargetPoint() const { return _target; }
    // The point to search on arrival; null for none.
    [[nodiscard]] const std::shared_ptr<IPointOfInterest>& Interest() const { return _interest; }

    // Chooses a new target: a distraction point, the end of a climbing player's link, a point around a
    // player out of reach while chasing, else an ordinary point; "Cannot get point" (an error) keeps the
    // current target and interest when none is found.
    void RecalculatePoint();
    // Whether the antagonist stands at `wayPoint`: its position snapped to the walkable mesh within 0.25 lies
    // strictly closer than the agent's stopping distance. False off the mesh, so a stopping distance of 0
    // never arrives.
    [[nodiscard]] bool CheckPathCompleted(const IWayPoint& wayPoint) const;

    // The repath toward a far player.
    void Tick() override;
    // Removes every handler; repeatable.
    void Dispose() override;

    [[nodiscard]] const FakeWayPoint& FakePoint() const { return *_fakeWayPoint; }
    // A repath toward the player runs.
    [[nodiscard]] bool Repath() const { return _repath; }

    // The text of a way point in the log: the fixed word for the fake point, "Player" for the player, the
    // point's own ToString (its object's name for scene points) otherwise, empty for none.
    [[nodiscard]] std::string WayPointText(const IWayPoint* wayPoint) const;

private:
    // Stores the target, logs it and raises OnPositionChanged when it is new (the fake point always is).
    void SetTargetPoint(std::shared_ptr<IWayPoint> target);
    // Interest and target = `point`, "Point recalculated".
    void UsePoint(const std::shared_ptr<IPointOfInterest>& point);
    void MoveFakePointTo(const engine::Vector3& position);
    // The player as a target: Interest none, TargetPoint the player.
    void TargetPlayer();

    void LinkingStart(Links::INavigationLink& link);
    void LinkingEnd();
    void PathComplete();
    void PlayerHided();
    void GetOutSight();
    void HeardSound(HearableSound sound);
    void PlayerNavmeshChanged();
    void StateChanged();
    void OnAttentivenessChanged();

    // The link whose start is nearest the antagonist, when the list has one.
    [[nodiscard]] Links::INavigationLink* NearestLink() const;
    // The end of the nearest link when the player climbs, the list has links and the end is reachable.
    bool TryGetClimbTarget(engine::Vector3& target) const;
    // `position` lies within 1.0 of the walkable mesh and a complete path leads to it.
    [[nodiscard]] bool IsReachableNoise(const engine::Vector3& position) const;
    [[nodiscard]] bool CanMoveTo(const engine::Vector3& position) const;
    [[nodiscard]] bool CanMoveToPlayer() const;
    [[nodiscard]] float DistanceToPlayer() const;

    std::shared_ptr<Character::Player> _player;
    engine::Ref<AntagonistBody> _antagonist;
    std::shared_ptr<AntagonistBrain::GetInterest> _getInterest;
    std::shared_ptr<MainGame::HidePlayer> _hidePlayer;
    std::shared_ptr<AntagonistEyesSensor> _antagonistEyes;
    std::shared_ptr<AntagonistEarsSensor> _antagonistEars;
    std::shared_ptr<AntagonistBrain::CheckNavmesh> _checkNavmesh;
    std::shared_ptr<States::AntagonistStateMachine> _antagonistStateMachine;
    std::shared_ptr<AntagonistStats> _stats;
    std::shared_ptr<Character::DropPetard> _dropPetard;
    std::vector<engine::Ref<Links::INavigationLink>> _links;
    std::shared_ptr<FakeWayPoint> _fakeWayPoint;
    std::shared_ptr<IWayPoint> _target;
    bool _linkingVisible = false;
    bool _repath = false;
    std::shared_ptr<IPointOfInterest> _interest;

    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::AntagonistBrain
