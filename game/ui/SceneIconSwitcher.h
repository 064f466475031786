#pragma once
// The travel map's location icons. Until the map is built, an update only records the scenes it was given,
// whether they were enabled and the mode, so the story's travel rules can be checked.

#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/json/Enums.h"
#include "engine/scene/Component.h"
#include "game/game_state/SceneArgs.h"

namespace MainGame::UI {

class SceneIconSwitcher final : public engine::Behaviour {
public:
    // Default only sets the given icons; RewriteAll first disables every icon.
    enum class UpdateMode { Default = 0, RewriteAll = 1 };
    HUSH_NESTED_ENUM_NAMES(UpdateMode, Default, RewriteAll)

    static void Describe(engine::Fields<SceneIconSwitcher>&) {}

    void UpdateSceneIcons(std::vector<Scenes::SceneArgs> scenes, bool isEnable, UpdateMode mode) {
        _scenes = std::move(scenes);
        _isEnable = isEnable;
        _mode = mode;
        ++_updates;
    }

    [[nodiscard]] const std::vector<Scenes::SceneArgs>& UpdatedScenes() const { return _scenes; }
    [[nodiscard]] bool IsEnable() const { return _isEnable; }
    [[nodiscard]] UpdateMode Mode() const { return _mode; }
    [[nodiscard]] int Updates() const { return _updates; }

private:
    std::vector<Scenes::SceneArgs> _scenes;
    bool _isEnable = false;
    UpdateMode _mode = UpdateMode::Default;
    int _updates = 0;
};

}  // namespace MainGame::UI
