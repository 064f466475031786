#pragma once
// One stop of a mover's path: the pose to reach (a transform of the scene), the time to get there from the
// previous stop and the easing on the way. Not the antagonist's patrol area of the same name
// (MainGame::AntagonistBrain::WayPoint).
//
//   {"Transform": "Ladder/Path/Top:Transform", "Ease": "OutQuad", "Duration": 1.2}

#include "engine/animation/Ease.h"
#include "engine/content/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenPoint.h"

namespace MainGame::Interaction {

struct WayPoint {
    engine::Ref<engine::Transform> Transform;
    engine::Ease Ease = engine::Ease::Unset;
    float Duration = 0;  // seconds

    static void Describe(engine::Fields<WayPoint>& f) {
        f.Ref("Transform", &WayPoint::Transform)
            .Field("Ease", &WayPoint::Ease)
            .Field("Duration", &WayPoint::Duration);
    }

    // The transform's world pose (and overall scale) as a world point, with the duration and ease.
    // engine::InvalidOperationException when the transform is missing.
    [[nodiscard]] Utils::Transformation::TweenPoint ToTweenPoint() const;
};

}  // namespace MainGame::Interaction
