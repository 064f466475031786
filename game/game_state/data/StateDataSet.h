/*
 * Keeps two independent lists of typed states, one for openings and one for disposables. Each
 * setter replaces its whole list and leaves the other as it was; each getter lends the stored list
 * without copying.
 */
#pragma once
// Preset states of a scene's doors and used-up objects, gathered in the editor by the state collectors.

#include <utility>
#include <vector>

#include "game/game_state/save/TypedStateData.h"
#include "game/save/DisposableState.h"
#include "game/save/OpeningState.h"

namespace MainGame::Data::States {

class StateDataSet {
public:
    using OpeningData = Serialization::TypedStateData<MainGame::States::Opening::OpeningState>;
    using DisposableData = Serialization::TypedStateData<Interaction::DisposableState>;

    [[nodiscard]] const std::vector<OpeningData>& OpeningStates() const { return _openingStates; }
    [[nodiscard]] const std::vector<DisposableData>& DisposableStates() const { return _disposableStates; }
    // Takes the list by value, so a caller that moves its vector in avoids a copy.
    void SetOpeningData(std::vector<OpeningData> data) { _openingStates = std::move(data); }
    void SetDisposableData(std::vector<DisposableData> data) { _disposableStates = std::move(data); }

private:
    std::vector<OpeningData> _openingStates;
    std::vector<DisposableData> _disposableStates;
};

}  // namespace MainGame::Data::States
