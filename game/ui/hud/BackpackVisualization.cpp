/*
 * Shows how many of each consumable the player carries. CounterOf maps an item kind to its pair of
 * references, which SetItemsCount reads and SetCounter replaces.
 */
#include "game/ui/hud/BackpackVisualization.h"

#include <string>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/scene/Instantiate.h"

namespace MainGame::UI {

void BackpackVisualization::OnCloned(const engine::CloneMap& map) {
    // A new reference field needs its line here as well as in Describe.
    map.Remap(_stickyTrap);
    map.Remap(_stickyTrapCount);
    map.Remap(_sleepingSpray);
    map.Remap(_sleepingSprayCount);
    map.Remap(_petards);
    map.Remap(_petardsCount);
}

BackpackVisualization::Counter BackpackVisualization::CounterOf(Items::BackpackItemType type) {
    switch (type) {
        case Items::BackpackItemType::StickyTrap:
            return {_stickyTrap, _stickyTrapCount};
        case Items::BackpackItemType::SleepingSpray:
            return {_sleepingSpray, _sleepingSprayCount};
        case Items::BackpackItemType::PetardBox:
            return {_petards, _petardsCount};
    }
    // The switch has no default, so a value outside the three kinds, such as one cast from a
    // number, ends up here.
    throw engine::ArgumentOutOfRangeException(
        engine::Format("type: {0} is no backpack item type", static_cast<int>(type)));
}

void BackpackVisualization::SetItemsCount(Items::BackpackItemType type, int count) {
    const Counter counter = CounterOf(type);
    // A count of 0 hides the object, yet the text below is still set to "0".
    engine::Required(counter.object, "BackpackVisualization", "counter object").SetActive(count > 0);
    engine::Required(counter.count, "BackpackVisualization", "counter text").SetText(std::to_string(count));
}

void BackpackVisualization::SetCounter(Items::BackpackItemType type, engine::GameObject& object,
                                       engine::Text& count) {
    const Counter counter = CounterOf(type);
    // Counter holds references to the member fields, so assigning through the const local changes
    // the component itself.
    counter.object = object;
    counter.count = count;
}

}  // namespace MainGame::UI
