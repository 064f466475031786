#pragma once
// The final scene's services: a scene without the player and the antagonist, where the game is completed
// and left through the end-of-game view. Its own ExitScene, then CompleteGame, both built at once.

#include <memory>

#include "engine/content/Fields.h"
#include "engine/content/SceneContext.h"

namespace engine {
class Resolver;
}
namespace MainGame {
class CompleteGame;
}

namespace CompositeRoot {
// The completion's bookkeeping from the project's services; every scene that can complete the game binds it.
std::shared_ptr<MainGame::CompleteGame> MakeCompleteGame(engine::Resolver& resolver);
}  // namespace CompositeRoot

class FinalInstaller final : public engine::MonoInstaller {
public:
    static void Describe(engine::Fields<FinalInstaller>&) {}
    void InstallBindings() override;
};
