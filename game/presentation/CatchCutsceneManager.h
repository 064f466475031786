#pragma once
// The catch cutscenes. For now only the announcement of the pose; choosing and playing the cutscene comes
// with the cutscenes.

#include "engine/core/Event.h"
#include "game/game_state/DeathTypes.h"

namespace MainGame::Presentation {

class CatchCutsceneManager {
public:
    // A catch cutscene begins with this pose of the antagonist.
    engine::Event<AgentAnimator::CatchPose> OnCatch;
};

}  // namespace MainGame::Presentation
