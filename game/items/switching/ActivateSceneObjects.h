#pragma once
// Switchable groups that scene events, death zones and the ad-button view switch on and off.
//
// ActivateSceneObjects, a scene component: its objects follow the switch.
//   {"type": "ActivateSceneObjects", "_objects": ["SteamWarning/Text", "SteamWarning/Icon"]}
// OnlyDisable, written inline where an IActivatable is expected: passes "off" on to its entries and ignores
// "on", for a group a shared switch may hide but must never show.
//   {"type": "OnlyDisable", "_activatables": ["SteamWarning:ActivateSceneObjects"]}

#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/IActivatable.h"

namespace MainGame {

class ActivateSceneObjects final : public engine::Behaviour, public IActivatable {
public:
    HUSH_CLONABLE(ActivateSceneObjects)
    static void Describe(engine::Fields<ActivateSceneObjects>& f) {
        f.Ref("_objects", &ActivateSceneObjects::_objects);
    }

    // Every object, in order, takes the flag; destroyed ones are passed over.
    void SetActive(bool active) override;

    // Tests and tools (the editor fills these).
    void SetObjects(const std::vector<engine::GameObject*>& objects) {
        _objects.assign(objects.begin(), objects.end());
    }

private:
    std::vector<engine::Ref<engine::GameObject>> _objects;
};

class OnlyDisable final : public IActivatable {
public:
    static void Describe(engine::Fields<OnlyDisable>& f) {
        f.Ref("_activatables", &OnlyDisable::_activatables);
    }

    // false: every entry, in order, is switched off; true: nothing.
    void SetActive(bool active) override;

    // Tests and tools (the editor fills these).
    void SetActivatables(std::vector<engine::Ref<IActivatable>> activatables) {
        _activatables = std::move(activatables);
    }

private:
    std::vector<engine::Ref<IActivatable>> _activatables;
};

}  // namespace MainGame
