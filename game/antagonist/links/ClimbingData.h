#pragma once
// What a climb along a ClimbingLink needs, copied from the link when it is created (ClimbingLink::Data).

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "game/core/PathSegment.h"

namespace engine {
class Transform;
}

namespace MainGame::AntagonistBrain::Links {

class HookPoint;

struct ClimbingData {
    std::vector<engine::Ref<HookPoint>> Hooks;  // at least two, bottom to top
    engine::Ref<engine::Transform> Ladder;
    engine::Ref<engine::Transform> StartPoint;
    engine::Ref<engine::Transform> EndPoint;
    engine::AnimationCurve Curve;
    // One per pair of consecutive hooks; their lengths add up to 1.
    std::vector<Utils::PathSegment> Segments;
    float TransitionToStart = 0.5f;
};

}  // namespace MainGame::AntagonistBrain::Links
