#pragma once
// The patrol's point selection over the scene's patrol zones. The current zone's groups (the start zone's at
// first, then those of the zone the player entered last) are filtered by geometry around the player, walked
// in random order, and the first group that can give a point draws one by weight. Queries that find nothing
// answer false with a null point and log nothing; every draw uses the shared generator.

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/interest/Navigation.h"
#include "game/antagonist/interest/PatrolZone.h"
#include "game/antagonist/interest/WayPoint.h"
#include "game/core/IPointOfInterest.h"
#include "game/core/InterestType.h"

namespace MainGame {
class PlayerAbduction;
}
namespace MainGame::Character {
class Player;
}

namespace MainGame::AntagonistBrain {

class AntagonistStats;

class GetInterest final : public engine::IDisposable {
public:
    // `startZone` may be empty (no groups until a zone is entered), `patrolTriggers` too; the zones are
    // scene objects and are listened to until Dispose.
    GetInterest(AntagonistBody& antagonistBody, std::shared_ptr<Character::Player> player,
                std::shared_ptr<AntagonistStats> stats, std::shared_ptr<PlayerAbduction> abduction,
                engine::Ref<PatrolZone> startZone, std::vector<engine::Ref<PatrolZone>> patrolTriggers);
    ~GetInterest() override;
    GetInterest(const GetInterest&) = delete;
    GetInterest& operator=(const GetInterest&) = delete;

    // The current zone changed (not raised by SetFirstZone).
    engine::Event<> OnPointsChanged;

    // An ordinary point near the player: while not Searching, from the groups within the stats' sphere
    // radius of the player (at least 2.5 from the antagonist), else any group nearest the player first;
    // while Searching, from the groups around the player (the view wedge or the half sphere, at least
    // `minDistance` from the antagonist), else any group.
    bool TryGetPointOfInterest(std::shared_ptr<IPointOfInterest>& interest, float minDistance);
    // A point of `type` from the groups around the player; no fall-back.
    bool TryGetAroundPlayerBy(::MainGame::AntagonistBrain::InterestType type,
                              std::shared_ptr<IPointOfInterest>& interest, float minDistance);
    // A point near a distraction, from the groups of every zone: within half the distraction sphere, else
    // the whole sphere, else any group nearest the player first.
    bool TryGetDistractPoint(engine::Vector3 distractPoint, std::shared_ptr<IPointOfInterest>& interest,
                             float minDistance);
    // Ends the cool-downs of every group of the current zone.
    void ResetAvailable();

    void Dispose() override;

    // The current zone's groups.
    [[nodiscard]] const std::vector<engine::Ref<WayPoint>>& PatrolPoints() const { return _patrolPoints; }

private:
    void ChangePoints(PatrolZone& zone);
    void SetFirstZone();

    // The live groups of the current zone, duplicates merged, in the zone's order.
    [[nodiscard]] std::vector<WayPoint*> CurrentSet() const;
    bool TryGetAnyPoint(std::vector<WayPoint*>& set, std::shared_ptr<IPointOfInterest>& interest) const;
    bool TryGetPointInSphere(std::vector<WayPoint*>& set, float radius, engine::Vector3 centre,
                             std::shared_ptr<IPointOfInterest>& interest) const;
    bool ChooseByRadius(std::vector<WayPoint*>& set, engine::Vector3 centre,
                        std::shared_ptr<IPointOfInterest>& interest) const;
    bool TryGetPointsAroundPlayer(std::span<WayPoint* const> groups, std::vector<WayPoint*>& found,
                                  float minDistance) const;
    // Walks `candidates` in order; the first group whose draw gives a point wins, each that fails leaves
    // `set`.
    template <class Draw>
    static bool WalkCandidates(const std::vector<WayPoint*>& candidates, std::vector<WayPoint*>& set,
                               std::shared_ptr<IPointOfInterest>& interest, Draw draw);

    engine::Ref<AntagonistBody> _antagonistBody;
    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<AntagonistStats> _stats;
    std::shared_ptr<PlayerAbduction> _abduction;
    Navigation _navigation;
    engine::Ref<PatrolZone> _startZone;
    std::vector<engine::Ref<PatrolZone>> _patrolZones;
    engine::Ref<PatrolZone> _currentTrigger;
    std::vector<engine::Ref<WayPoint>> _patrolPoints;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::AntagonistBrain
