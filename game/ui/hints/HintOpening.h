#pragma once
// The small values of the hints: how a hint is shown, its tab, its parts, and which parts are open.

#include <string>

#include "engine/json/Enums.h"
#include "engine/json/RecordFields.h"

namespace MainGame::Hints {

enum class VisualizationType { Visible = 0, Locked = 1 };
HUSH_ENUM_NAMES(VisualizationType, Visible, Locked)

enum class HintsTab { Items = 0, Tasks = 1 };
HUSH_ENUM_NAMES(HintsTab, Items, Tasks)

enum class HintType { Description = 0, Scene = 1, Link = 2 };
HUSH_ENUM_NAMES(HintType, Description, Scene, Link)

struct HintOpening {
    bool IsDescriptionOpen = false;
    bool IsSceneOpen = false;
    bool IsLinksOpen = false;

    // A part is open when either side opens it.
    friend HintOpening operator+(const HintOpening& a, const HintOpening& b) {
        return {a.IsDescriptionOpen || b.IsDescriptionOpen, a.IsSceneOpen || b.IsSceneOpen,
                a.IsLinksOpen || b.IsLinksOpen};
    }
    friend bool operator==(const HintOpening&, const HintOpening&) = default;

    static void Describe(engine::RecordFields<HintOpening>& f) {
        f.Field("IsDescriptionOpen", &HintOpening::IsDescriptionOpen)
            .Field("IsSceneOpen", &HintOpening::IsSceneOpen)
            .Field("IsLinksOpen", &HintOpening::IsLinksOpen);
    }
};

// One entry of the opened parts' record ("HintsOpening").
struct HintSerializationData {
    std::string Id;
    HintOpening Opening;

    static void Describe(engine::RecordFields<HintSerializationData>& f) {
        f.Field("Id", &HintSerializationData::Id).Field("Opening", &HintSerializationData::Opening);
    }
};

}  // namespace MainGame::Hints
