#pragma once
// The backpack counters of the HUD: per consumable kind an object shown while the count is positive and a
// text with the count.
//
// Content ("type": "BackpackVisualization"): "_stickyTrap", "_stickyTrapCount", "_sleepingSpray",
// "_sleepingSprayCount", "_petards", "_petardsCount" (objects and their Text).

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/player/IBackpack.h"

namespace MainGame::UI {

class BackpackVisualization final : public engine::Behaviour {
public:
    BackpackVisualization() = default;
    HUSH_CLONABLE(BackpackVisualization)
    void OnCloned(const engine::CloneMap& map) override;

    // An unknown kind throws ArgumentOutOfRangeException ("type") and changes no counter.
    void SetItemsCount(Items::BackpackItemType type, int count);

    // Tests and tools (the editor fills these).
    void SetCounter(Items::BackpackItemType type, engine::GameObject& object, engine::Text& count);

    static void Describe(engine::Fields<BackpackVisualization>& f) {
        f.Ref("_stickyTrap", &BackpackVisualization::_stickyTrap)
            .Ref("_stickyTrapCount", &BackpackVisualization::_stickyTrapCount)
            .Ref("_sleepingSpray", &BackpackVisualization::_sleepingSpray)
            .Ref("_sleepingSprayCount", &BackpackVisualization::_sleepingSprayCount)
            .Ref("_petards", &BackpackVisualization::_petards)
            .Ref("_petardsCount", &BackpackVisualization::_petardsCount);
    }

private:
    struct Counter {
        engine::Ref<engine::GameObject>& object;
        engine::Ref<engine::Text>& count;
    };
    Counter CounterOf(Items::BackpackItemType type);

    engine::Ref<engine::GameObject> _stickyTrap;
    engine::Ref<engine::Text> _stickyTrapCount;
    engine::Ref<engine::GameObject> _sleepingSpray;
    engine::Ref<engine::Text> _sleepingSprayCount;
    engine::Ref<engine::GameObject> _petards;
    engine::Ref<engine::Text> _petardsCount;
};

}  // namespace MainGame::UI
