#pragma once
// The final scene's services: a scene without the player and the antagonist, where the game is completed
// and left through the end-of-game view. Its own ExitScene, then CompleteGame, both built at once.

#include "engine/content/Fields.h"
#include "engine/content/SceneContext.h"

class FinalInstaller final : public engine::MonoInstaller {
public:
    static void Describe(engine::Fields<FinalInstaller>&) {}
    void InstallBindings() override;
};
