/*
 * Binds the final scene's two services as eager singletons, each built by a factory that pulls its
 * dependencies from the resolver.
 */
#include "game/composition/FinalInstaller.h"

#include <memory>

#include "game/game_state/ClearTimeCounter.h"
#include "game/game_state/CompleteGame.h"
#include "game/game_state/ExitScene.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/Records.h"
#include "game/game_state/save/CompleteGameSerializer.h"
#include "game/game_state/save/GameProgress.h"

namespace CompositeRoot {

// All five services must be resolvable from r when this runs. The locals fix the order of the
// Resolve calls; written as arguments of one call, their order would be unspecified.
std::shared_ptr<MainGame::CompleteGame> MakeCompleteGame(engine::Resolver& r) {
    using namespace MainGame;
    auto settings = r.Resolve<GameSettings>();
    auto completeGame = r.Resolve<Serialization::CompleteGameSerializer>();
    auto progress = r.Resolve<Serialization::GameProgress>();
    auto records = r.Resolve<Records>();
    auto counter = r.Resolve<ClearTimeCounter>();
    return std::make_shared<CompleteGame>(std::move(settings), std::move(completeGame), std::move(progress),
                                          std::move(records), std::move(counter));
}

}  // namespace CompositeRoot

void FinalInstaller::InstallBindings() {
    using namespace MainGame;
    using engine::Resolver;
    Bind<ExitScene>().AsSingle().NonLazy().FromFactory(
        [](Resolver& r) { return std::make_shared<ExitScene>(r.Resolve<GameEnder>()); });
    // The function is passed by address, so it runs when the container builds the service, not on
    // this line.
    Bind<CompleteGame>().AsSingle().NonLazy().FromFactory(&CompositeRoot::MakeCompleteGame);
}
