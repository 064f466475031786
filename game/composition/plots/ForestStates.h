#pragma once
// The forest has one story state and no story of its own: the framework's spawns, antagonist, icons and
// start cutscene are all it does.

#include "engine/content/Fields.h"
#include "game/composition/plots/BaseState.h"
#include "game/game_state/LocationStates.h"

namespace MainGame::States {

class ForestDefault final : public BaseState<GameProgress::ForestState> {
public:
    static void Describe(engine::Fields<ForestDefault>& f) { f.Base<BaseState<GameProgress::ForestState>>(); }
};

}  // namespace MainGame::States
