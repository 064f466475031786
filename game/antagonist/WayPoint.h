#pragma once
// A group of points of interest in a patrol zone (scene component). While inactive it never yields a point;
// doors and scene event actions switch it. The points themselves arrive with the patrol.

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/interaction/ISwitchableWayPoint.h"

namespace MainGame::AntagonistBrain {

class WayPoint : public engine::Behaviour, public Interaction::ISwitchableWayPoint {
public:
    static void Describe(engine::Fields<WayPoint>& f) { f.Field("_active", &WayPoint::_active); }

    void SetActive(bool active) override { _active = active; }
    [[nodiscard]] bool Active() const { return _active; }

private:
    bool _active = true;
};

}  // namespace MainGame::AntagonistBrain
