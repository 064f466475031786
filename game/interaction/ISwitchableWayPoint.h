#pragma once
// A patrol area of the antagonist as the doors see it: gates that close off a way switch the areas behind
// them. The areas themselves (WayPoint) belong to the antagonist's area, above this one.

namespace MainGame::Interaction {

class ISwitchableWayPoint {
public:
    virtual ~ISwitchableWayPoint() = default;
    // While inactive the area offers the antagonist no point.
    virtual void SetActive(bool active) = 0;
};

}  // namespace MainGame::Interaction
