/*
 * Drives the pipes puzzle from the valves' exits to the solved scene. Valve exits, subscribed
 * while the component is enabled, run CheckPuzzleCondition, which asks the mini-game model for
 * completion and then applies the solved state once. The two initialize hooks set the same valves
 * and way points without play, so a change to the solved state belongs in both paths.
 */
#include "game/ui/puzzles/PipesPuzzle.h"

#include <utility>

#include "engine/content/Content.h"
#include "engine/content/FieldReaders.h"
#include "game/ui/hints/HintsUpdate.h"
#include "game/ui/hints/TasksSequence.h"

namespace MainGame::Puzzles {

// _exits and OnSteamOff are left out: the subscriptions capture the source's this, and its
// listeners belong to the source.
PipesPuzzle::PipesPuzzle(const PipesPuzzle& other)
    : Interaction::DisposableBehaviour(other),
      _pipesInteractions(other._pipesInteractions),
      _plateValves(other._plateValves),
      _deactivateSteam(other._deactivateSteam),
      _deactivateSteamEnvironment(other._deactivateSteamEnvironment),
      _wayPoints(other._wayPoints),
      _miniGameModel(other._miniGameModel),
      _hintsUpdate(other._hintsUpdate),
      _tasksSequence(other._tasksSequence) {}

void PipesPuzzle::OnCloned(const engine::CloneMap& map) {
    for (auto& valve : _pipesInteractions) map.Remap(valve);
    map.Remap(_plateValves);
    map.Remap(_deactivateSteam);
    map.Remap(_deactivateSteamEnvironment);
    for (auto& point : _wayPoints) map.Remap(point);
}

void PipesPuzzle::Construct(std::shared_ptr<PipesMiniGameModel> miniGameModel,
                            std::shared_ptr<Hints::HintsUpdate> hintsUpdate,
                            std::shared_ptr<Hints::TasksSequence> tasksSequence) {
    _miniGameModel = std::move(miniGameModel);
    _hintsUpdate = std::move(hintsUpdate);
    _tasksSequence = std::move(tasksSequence);
}

void PipesPuzzle::OnEnable() {
    // Clearing first keeps a repeated enable from connecting a valve twice.
    _exits.clear();
    for (auto& valve : _pipesInteractions)
        if (PipeValve* v = valve.Get())
            _exits.push_back(v->OnExit.Connect([this] { CheckPuzzleCondition(); }));
}

void PipesPuzzle::OnDisable() {
    _exits.clear();
}

void PipesPuzzle::CheckPuzzleCondition() {
    // IsDisposed stops later valve exits from completing the hint and task again.
    if (!_miniGameModel || !_miniGameModel->CheckComplete() || IsDisposed()) return;
    // Disposing comes before the side effects, so an exit raised by one of them stops at the check
    // above.
    Dispose();
    SetValvesAvailable(false);
    SetWayPointsActive(true);
    if (_hintsUpdate)
        if (const Interaction::PlateValves* plate = _plateValves.Get())
            _hintsUpdate->SetHintCompleted(*plate);
    if (_tasksSequence) _tasksSequence->OnHintDone();
    OnSteamOff.Invoke();
    if (auto* steam = _deactivateSteam.Get()) steam->Play().Forget();
}

void PipesPuzzle::OnAvailableInitialize() {
    SetWayPointsActive(false);
}

void PipesPuzzle::OnDisposeInitialize() {
    SetValvesAvailable(false);
    // Loading jumps the environment timeline to 1 instead of playing the cutscene, and leaves
    // hints and tasks alone.
    auto* environment = _deactivateSteamEnvironment.Get();
    if (environment && environment->Director()) environment->Evaluate(1);
    SetWayPointsActive(true);
    OnSteamOff.Invoke();
}

void PipesPuzzle::SetValvesAvailable(bool available) {
    for (auto& valve : _pipesInteractions)
        if (PipeValve* v = valve.Get()) v->SetIsAvailable(available);
}

void PipesPuzzle::SetWayPointsActive(bool active) {
    for (auto& point : _wayPoints)
        if (AntagonistBrain::WayPoint* p = point.Get()) p->SetActive(active);
}

void RegisterPipesPuzzleContent() {
    engine::Content::RegisterComponent<PipesPuzzle>("PipesPuzzle");
}

}  // namespace MainGame::Puzzles
