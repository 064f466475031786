#pragma once
// Scene event action: switches an antagonist way point on or off, so the patrol includes or skips it.

#include "engine/content/Fields.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/interest/WayPoint.h"
#include "game/core/events/IEvent.h"

namespace MainGame::Events {

class EnableWaypoint final : public IEvent {
public:
    static void Describe(engine::Fields<EnableWaypoint>& f) {
        f.Ref("_wayPoint", &EnableWaypoint::_wayPoint).Field("_active", &EnableWaypoint::_active);
    }

    EnableWaypoint() = default;
    EnableWaypoint(engine::Ref<AntagonistBrain::WayPoint> wayPoint, bool active)
        : _wayPoint(wayPoint), _active(active) {}

    // True even when the way point already was in that state.
    bool TryInvoke() override;

private:
    engine::Ref<AntagonistBrain::WayPoint> _wayPoint;
    bool _active = false;
};

}  // namespace MainGame::Events
