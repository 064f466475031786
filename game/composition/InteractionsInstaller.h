#pragma once
// A location's interaction models: the symbol photo puzzle's model over the run's cross-scene store and the
// game's symbols config.
//
//   {"type": "InteractionsInstaller"}

#include <memory>

#include "engine/content/Fields.h"
#include "engine/content/SceneContext.h"
#include "game/game_state/save/CrossSceneProgress.h"
#include "game/puzzles/SymbolsConfig.h"
#include "game/puzzles/SymbolsModel.h"

namespace CompositeRoot {

class InteractionsInstaller final : public engine::MonoInstaller {
public:
    static void Describe(engine::Fields<InteractionsInstaller>&) {}

    void InstallBindings() override { BindSymbols(); }

private:
    void BindSymbols() {
        namespace G = MainGame;
        Bind<G::Puzzles::SymbolsModel>().AsSingle().FromFactory([](engine::Resolver& r) {
            return std::make_shared<G::Puzzles::SymbolsModel>(
                r.Resolve<G::Serialization::CrossSceneProgress>(), r.Resolve<G::Puzzles::SymbolsConfig>());
        });
    }
};

}  // namespace CompositeRoot
