#pragma once
// The travel map's choice of a location: an icon carrying the scene to travel to, and the selector that
// announces a pick with whether the location may be entered. For now the map is a plain selector that its
// owner (a test, a script) makes pick; the map's view and its icons' availability come with the map.

#include <utility>

#include "engine/core/Event.h"
#include "game/game_state/SceneArgs.h"

namespace MainGame {

enum class SelectResult { Available = 0, Unavailable = 1 };

template <class T>
class ISelector {
public:
    virtual ~ISelector() = default;
    // The player picked `T`; Unavailable when it may not be entered now.
    engine::Event<const T&, SelectResult> OnSelect;
};

}  // namespace MainGame

namespace MainGame::Scenes {

class SceneIcon {
public:
    SceneIcon() = default;
    explicit SceneIcon(class SceneArgs sceneArgs) : _sceneArgs(std::move(sceneArgs)) {}
    [[nodiscard]] const class SceneArgs& SceneArgs() const { return _sceneArgs; }

private:
    class SceneArgs _sceneArgs;
};

// The travel map's selector: Select raises OnSelect.
class SceneIconSelector final : public ISelector<SceneIcon> {
public:
    void Select(const SceneIcon& icon, SelectResult result) { OnSelect.Invoke(icon, result); }
};

}  // namespace MainGame::Scenes
