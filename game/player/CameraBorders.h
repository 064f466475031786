#pragma once
// How far the first-person view may turn: pitch limits up and down, and yaw limits to each side of an
// origin yaw. All in degrees.

#include "engine/content/Fields.h"

namespace MainGame::Character {

struct CameraBorders {
    float UpperVerticalLimit = 0;
    float LowerVerticalLimit = 0;
    float LeftHorizontalLimit = 0;
    float RightHorizontalLimit = 0;
    float AngleXOrigin = 0;

    friend bool operator==(const CameraBorders&, const CameraBorders&) = default;

    static void Describe(engine::Fields<CameraBorders>& f) {
        f.Field("UpperVerticalLimit", &CameraBorders::UpperVerticalLimit)
            .Field("LowerVerticalLimit", &CameraBorders::LowerVerticalLimit)
            .Field("LeftHorizontalLimit", &CameraBorders::LeftHorizontalLimit)
            .Field("RightHorizontalLimit", &CameraBorders::RightHorizontalLimit)
            .Field("AngleXOrigin", &CameraBorders::AngleXOrigin);
    }
};

}  // namespace MainGame::Character
