#pragma once
// Designer data of the input system: which controller-map category each input mode turns on, and the
// numbers of the spin and push modes.
//
// Content: an "InputMap" asset names a category, {"type": "InputMap", "_tag": "Default"}; the "InputSettings"
// asset lists one map per mode:
//   {"type": "InputSettings", "_maps": [{"Type": "Default", "Map": "Input/Maps/Default"},
//                                       {"Type": "Spin", "Map": "Input/Maps/Spin"}],
//    "_maxSpinAnglePerFrame": 3, "_pushForce": 15, "_pushDecline": 2}

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "game/player/InputSystem.h"

namespace engine {
class Player;
}

namespace MainGame::Input {

class InputMap {
public:
    InputMap() = default;
    explicit InputMap(std::string tag) : _tag(std::move(tag)) {}

    static void Describe(engine::Fields<InputMap>& f) { f.Field("_tag", &InputMap::_tag); }

    [[nodiscard]] const std::string& Tag() const { return _tag; }
    // Every controller map of the player off, then the maps of this category on (an unknown category is
    // the input layer's warning, and leaves every map off).
    void SetMapsEnabled(engine::Player& player) const;

private:
    std::string _tag;
};

class InputSettings {
public:
    struct MapEntry {
        InputSystem::InputType Type = InputSystem::InputType::Default;
        std::shared_ptr<const InputMap> Map;

        static void Describe(engine::Fields<MapEntry>& f) {
            f.Field("Type", &MapEntry::Type).Asset("Map", &MapEntry::Map);
        }
    };

    InputSettings() = default;
    explicit InputSettings(std::vector<MapEntry> maps, float maxSpinAnglePerFrame = 3, float pushForce = 15,
                           float pushDecline = 2)
        : _maps(std::move(maps)),
          _maxSpinAnglePerFrame(maxSpinAnglePerFrame),
          _pushForce(pushForce),
          _pushDecline(pushDecline) {}

    static void Describe(engine::Fields<InputSettings>& f) {
        f.Field("_maps", &InputSettings::_maps)
            .Field("_maxSpinAnglePerFrame", &InputSettings::_maxSpinAnglePerFrame)
            .Field("_pushForce", &InputSettings::_pushForce)
            .Field("_pushDecline", &InputSettings::_pushDecline);
    }

    // The map of the first entry for `type`. False (and `map` null) when there is none or its map is empty.
    bool TryGetMap(InputSystem::InputType type, std::shared_ptr<const InputMap>& map) const;

    // Degrees.
    [[nodiscard]] float MaxSpinAnglePerFrame() const { return _maxSpinAnglePerFrame; }
    [[nodiscard]] float PushForce() const { return _pushForce; }
    // Per second.
    [[nodiscard]] float PushDecline() const { return _pushDecline; }

private:
    std::vector<MapEntry> _maps;
    float _maxSpinAnglePerFrame = 3;
    float _pushForce = 15;
    float _pushDecline = 2;
};

}  // namespace MainGame::Input
