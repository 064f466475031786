/*
 * Holds a hint's changing state and raises events only for real changes. LinksHintState wraps one
 * HintState, listens to the linked ones and completes the wrapped state once all of them are done.
 */
#include "game/ui/hints/HintState.h"

#include <algorithm>

namespace MainGame::Hints {

// hintData is passed on as a copy, not moved, because the same argument list also reads the
// default visibility from it.
HintState::HintState(std::shared_ptr<const Data::Hints::HintData> hintData, HintOpening opening,
                     std::string scenePath)
    : HintState(hintData, opening, std::move(scenePath), false, hintData->DefaultVisibleType()) {}

// _opening is computed from _hintData, which must therefore stay declared before it in the class.
HintState::HintState(std::shared_ptr<const Data::Hints::HintData> hintData, HintOpening opening,
                     std::string scenePath, bool done, Hints::VisualizationType visualization)
    : _hintData(std::move(hintData)),
      _opening(_hintData->Opening() + opening),
      _visualizationType(visualization),
      _scenePath(std::move(scenePath)),
      _done(done) {}

void HintState::SetVisualizationType(Hints::VisualizationType type) {
    if (_visualizationType == type) return;
    _visualizationType = type;
    _onVisualizationChanged.Invoke(*this);
}

void HintState::SetCompleted(bool done) {
    if (_done || !done) return;
    // Set before the event, because TryComplete runs inside it and reads Done() of this link.
    _done = true;
    _onHintCompleted.Invoke();
}

LinksHintState::LinksHintState(std::shared_ptr<Hints::HintState> state,
                               std::vector<std::shared_ptr<Hints::HintState>> links)
    : _state(std::move(state)), _links(std::move(links)) {
    for (const auto& link : _links)
        _subscriptions.push_back(link->OnHintCompleted().Connect([this] { TryComplete(); }));
    _subscriptions.push_back(_state->OnVisualizationChanged().Connect(
        [this](IHintState&) { _onVisualizationChanged.Invoke(*this); }));
}

void LinksHintState::Dispose() {
    _subscriptions.clear();
}

void LinksHintState::TryComplete() {
    // The empty check matters: all_of is true for an empty list, which would complete a hint
    // without links.
    if (!CompleteIfLinksCompleted() || _links.empty() || _state->Done()) return;
    if (!std::all_of(_links.begin(), _links.end(), [](const auto& link) { return link->Done(); })) return;
    _state->SetCompleted(true);
}

}  // namespace MainGame::Hints
