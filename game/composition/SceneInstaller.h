#pragma once
// A location scene's own services: its plot initializer, items and state services, pause, sounds, options.

#include "engine/content/Fields.h"
#include "engine/content/SceneContext.h"
#include "engine/scene/Ref.h"
#include "game/composition/LevelStarter.h"
#include "game/ui/SelectGraphics.h"

namespace CompositeRoot {

class SceneInstaller final : public engine::MonoInstaller {
public:
    static void Describe(engine::Fields<SceneInstaller>& f) {
        f.Ref("_starter", &SceneInstaller::_starter).Ref("_graphics", &SceneInstaller::_graphics);
    }
    void InstallBindings() override;

    engine::Ref<MainGame::Scenes::LevelStarter> _starter;
    engine::Ref<MainGame::UI::SelectGraphics> _graphics;

private:
    void BindInitializer();
    void BindItemsServices();
    void BindPause();
    void BindGameOptions();
    void BindUtils();
};

}  // namespace CompositeRoot
