#pragma once
// The pipes puzzle: each time the player leaves a valve, when every valve game is in its target band the
// steam goes off (a cutscene, not awaited), the valves go dead, the patrol points behind the steam come
// alive, and the plate's hint and the current task are done. Saved as its Available/Disposed state; a
// solved puzzle loads with the steam off and the way points active.
//
//   {"type": "PipesPuzzle", "_pipesInteractions": ["ValveA:PipeValve", "PipeB/Valve:PipeValve"],
//    "_plateValves": "Plate:PlateValves", "_deactivateSteam": "Steam/Off:CutScenePlayer",
//    "_deactivateSteamEnvironment": "Steam:TimelineAnimation", "_wayPoints": ["Behind/A:WayPoint"]}

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/interest/WayPoint.h"
#include "game/core/animation/TimelineAnimation.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/presentation/puzzles/PipeValve.h"
#include "game/puzzles/PipesMiniGameModel.h"
#include "game/puzzles/PipesProps.h"

namespace MainGame::Hints {
class HintsUpdate;
class TasksSequence;
}  // namespace MainGame::Hints

namespace MainGame::Puzzles {

class PipesPuzzle final : public Interaction::DisposableBehaviour {
public:
    HUSH_CLONABLE(PipesPuzzle)
    static void Describe(engine::Fields<PipesPuzzle>& f) {
        f.Base<Interaction::DisposableBehaviour>()
            .Ref("_pipesInteractions", &PipesPuzzle::_pipesInteractions)
            .Ref("_plateValves", &PipesPuzzle::_plateValves)
            .Ref("_deactivateSteam", &PipesPuzzle::_deactivateSteam)
            .Ref("_deactivateSteamEnvironment", &PipesPuzzle::_deactivateSteamEnvironment)
            .Ref("_wayPoints", &PipesPuzzle::_wayPoints);
    }

    PipesPuzzle() = default;
    PipesPuzzle(const PipesPuzzle& other);
    void OnCloned(const engine::CloneMap& map) override;

    // Raised when the steam goes off: at the solving exit, and when a solved puzzle is loaded.
    engine::Event<> OnSteamOff;

    void Construct(std::shared_ptr<PipesMiniGameModel> miniGameModel,
                   std::shared_ptr<Hints::HintsUpdate> hintsUpdate,
                   std::shared_ptr<Hints::TasksSequence> tasksSequence);

    // Every valve's OnExit, while the puzzle is enabled.
    void CheckPuzzleCondition();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAvailableInitialize() override;
    void OnDisposeInitialize() override;

private:
    void SetValvesAvailable(bool available);
    void SetWayPointsActive(bool active);

    std::vector<engine::Ref<PipeValve>> _pipesInteractions;
    engine::Ref<Interaction::PlateValves> _plateValves;
    engine::Ref<Cutscenes::CutScenePlayer> _deactivateSteam;
    engine::Ref<Animations::TimelineAnimation> _deactivateSteamEnvironment;
    std::vector<engine::Ref<AntagonistBrain::WayPoint>> _wayPoints;
    std::shared_ptr<PipesMiniGameModel> _miniGameModel;
    std::shared_ptr<Hints::HintsUpdate> _hintsUpdate;
    std::shared_ptr<Hints::TasksSequence> _tasksSequence;
    std::vector<engine::Subscription> _exits;
};

// Registers "PipesPuzzle" with engine::Content. Safe to call more than once.
void RegisterPipesPuzzleContent();

}  // namespace MainGame::Puzzles
