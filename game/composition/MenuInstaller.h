#pragma once
// The menu scene's services: the intro, starting and continuing a run, the options, the game-state setter.

#include "engine/content/Fields.h"
#include "engine/content/SceneContext.h"
#include "engine/scene/Ref.h"
#include "game/ui/hud/SelectDifficulty.h"
#include "game/ui/hud/SelectGraphics.h"

namespace CompositeRoot {

class MenuInstaller final : public engine::MonoInstaller {
public:
    static void Describe(engine::Fields<MenuInstaller>& f) {
        f.Ref("_difficulty", &MenuInstaller::_difficulty).Ref("_graphics", &MenuInstaller::_graphics);
    }
    void InstallBindings() override;

    engine::Ref<MainGame::UI::SelectDifficulty> _difficulty;
    engine::Ref<MainGame::UI::SelectGraphics> _graphics;

private:
    void BindPageSelection();
    void BindGameStateSetter();
};

}  // namespace CompositeRoot
