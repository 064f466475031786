#pragma once
// A group of points of interest in a patrol zone (scene component): plain patrol spots made from
// transforms, and placed special points (crouch and look-out spots, hiding places). The group draws one
// of its available points by weight. While inactive it never yields a point; doors and scene event actions
// switch it. Its position, for the zone queries, is its own object's.
//
//   {"type": "WayPoint", "_points": ["Hall/Spot1", "Hall/Spot2"], "_pointsOfInterest": ["Hall/Crouch"],
//    "_active": true, "_generalSettingsForAllPoints": false, "_availableAtStart": true,
//    "_availableTime": 10, "_weight": 1}
//
// The points are built when the component starts, or at the first query when that comes earlier. Handles
// to the special points do not own them: they are scene objects of the group's scene and live as long as it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/core/IPointOfInterest.h"
#include "game/core/InterestType.h"
#include "game/interaction/ISwitchableWayPoint.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace MainGame::AntagonistBrain {

class AntagonistStats;
class TimeAvailable;

class WayPoint final : public engine::Behaviour, public Interaction::ISwitchableWayPoint {
public:
    // A plain patrol spot: searching it is a look-around on the spot (a fast one while searching).
    class PatrolInterest final : public IPointOfInterest {
    public:
        // With a timer of its own: available at once when `availableAtStart`, cooling down otherwise.
        PatrolInterest(engine::Ref<engine::Transform> transform, std::shared_ptr<AntagonistStats> stats,
                       engine::Ref<AgentAnimator> animator, float weight, float availableTime,
                       bool availableAtStart);
        // Sharing `timeAvailable` with the other spots of its group.
        PatrolInterest(engine::Ref<engine::Transform> transform, std::shared_ptr<AntagonistStats> stats,
                       engine::Ref<AgentAnimator> animator, float weight,
                       std::shared_ptr<TimeAvailable> timeAvailable);

        [[nodiscard]] engine::Vector3 Position() const override;
        [[nodiscard]] engine::Quaternion Rotation() const override;
        [[nodiscard]] ::MainGame::AntagonistBrain::InterestType InterestType() const override {
            return InterestType::Patrol;
        }
        [[nodiscard]] float Weight() const override { return _weight; }
        [[nodiscard]] bool Available() const override;
        // The spot's object name.
        [[nodiscard]] std::string ToString() const override;
        void ResetAvailable() override;
        // Starts the cool-down, then awaits the look-around. Throws InvalidOperationException when the
        // group was never given its animator.
        [[nodiscard]] engine::Task<> Interact(engine::CancellationToken token) override;

    private:
        std::shared_ptr<TimeAvailable> _timeAvailable;
        engine::Ref<engine::Transform> _transform;
        std::shared_ptr<AntagonistStats> _stats;
        engine::Ref<AgentAnimator> _animator;
        float _weight;
    };

    static void Describe(engine::Fields<WayPoint>& f);

    WayPoint();
    ~WayPoint() override;

    // Injection, before the component starts.
    void Construct(std::shared_ptr<AntagonistStats> stats, AgentAnimator& animator);

    // A point drawn by weight among all the group's points; false (and null) when inactive or nothing is
    // available.
    bool TryGetPoint(std::shared_ptr<IPointOfInterest>& point);
    // The same among the points of one kind.
    bool TryGetPointBy(::MainGame::AntagonistBrain::InterestType type,
                       std::shared_ptr<IPointOfInterest>& point);
    // Ends every cool-down of the group.
    void ResetAvailable();

    void SetActive(bool active) override { _active = active; }
    [[nodiscard]] bool Active() const { return _active; }
    // The group's points in draw order: the plain spots, then the special points (built on first call).
    [[nodiscard]] const std::vector<std::shared_ptr<IPointOfInterest>>& Points();

protected:
    void Start() override;

private:
    void BuildPoints();

    std::vector<engine::Ref<engine::Transform>> _points;
    std::vector<engine::Ref<IPointOfInterest>> _pointsOfInterest;
    bool _active = true;
    bool _generalSettingsForAllPoints = false;
    bool _availableAtStart = true;
    float _availableTime = 10;
    float _weight = 1;

    std::shared_ptr<AntagonistStats> _stats;
    engine::Ref<AgentAnimator> _animator;
    std::shared_ptr<TimeAvailable> _timeAvailable;  // general mode only
    std::map<::MainGame::AntagonistBrain::InterestType, std::vector<std::shared_ptr<IPointOfInterest>>>
        _pointsCache;
    std::vector<std::shared_ptr<IPointOfInterest>> _weights;
    bool _built = false;
};

}  // namespace MainGame::AntagonistBrain
