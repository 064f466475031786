#pragma once
// A region of the scene for the patrol (scene component): it becomes current when the player's body enters
// one of its trigger volumes, or when a scene event calls Trigger. Its groups are then where the antagonist
// looks for points.
//
//   {"type": "PatrolZone", "_playerTriggers": ["Hall/Entry:PlayerTrigger"], "_points": ["Hall:WayPoint"]}

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/interest/WayPoint.h"
#include "game/interaction/PlayerTrigger.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::AntagonistBrain {

class PatrolZone final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PatrolZone>& f);

    PatrolZone();
    ~PatrolZone() override;

    engine::Event<PatrolZone&> OnPlayerEnter;

    // Raises OnPlayerEnter with this zone (for scene event actions).
    void Trigger();
    [[nodiscard]] const std::vector<engine::Ref<WayPoint>>& Points() const { return _points; }

protected:
    // The triggers are listened to only while the zone is enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<Interaction::PlayerTrigger>> _playerTriggers;
    std::vector<engine::Ref<WayPoint>> _points;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::AntagonistBrain
