#pragma once
// One laid trap as the trap keeps it. Laid traps are never saved: they last as long as their scene.

#include <string>
#include <vector>

#include "engine/json/Enums.h"
#include "engine/json/RecordFields.h"
#include "engine/math/Types.h"
#include "game/game_state/data/PositionData.h"
#include "game/game_state/save/SavedVector.h"

namespace MainGame::Traps {

enum class TrapType : int { Sticky = 0 };
HUSH_ENUM_NAMES(TrapType, Sticky)

struct TrapData {
    std::string Id;     // a new GUID's text
    std::string Scene;  // the scene that was current when the trap was laid
    TrapType Type = TrapType::Sticky;
    Serialization::SavedVector3 SelfPosition;
    Serialization::SavedQuaternion SelfRotation;
    std::vector<Data::Items::PositionData> ElementsPositions;

    static void Describe(engine::RecordFields<TrapData>& f) {
        f.Field("Id", &TrapData::Id)
            .Field("Scene", &TrapData::Scene)
            .Field("Type", &TrapData::Type)
            .Field("SelfPosition", &TrapData::SelfPosition)
            .Field("SelfRotation", &TrapData::SelfRotation)
            .Field("ElementsPositions", &TrapData::ElementsPositions);
    }
};

}  // namespace MainGame::Traps
