/*
 * Colours a difficulty label once its difficulty has been completed. Construct and Subscribe both
 * lead to CheckComplete, for a record already loaded and for later loads.
 */
#include "game/ui/hud/DifficultyLabel.h"

namespace MainGame::UI {

void DifficultyLabel::OnCloned(const engine::CloneMap& map) {
    MenuLabel::OnCloned(map);
    map.Remap(_background);
}

void DifficultyLabel::Construct(std::shared_ptr<Serialization::CompleteGameSerializer> completeGame) {
    _completeGame = std::move(completeGame);
    // The container may inject after the label was enabled: it listens from now on.
    if (isActiveAndEnabled()) Subscribe();
    if (_completeGame && _completeGame->Loaded()) CheckComplete();
}

void DifficultyLabel::Subscribe() {
    // Dropping the old subscription first keeps a single one, even when injection and enabling
    // both subscribe.
    _loaded.Reset();
    if (_completeGame) _loaded = _completeGame->OnLoaded.Connect([this] { CheckComplete(); });
}

void DifficultyLabel::CheckComplete() {
    // The record is not tested for null because both callers have done so.
    if (_completeGame->IsComplete(Value()))
        engine::Required(_background, "DifficultyLabel", "_background").SetColor(_completeColor);
}

void DifficultyLabel::Select() {
    RequiredToggle().SetIsOn(true);
}

}  // namespace MainGame::UI
