/*
 * Links one hint state to one icon: the constructor sets the icon's current look, then subscribes,
 * so state changes reach the icon and clicks leave as OnSelected. The icon is looked up again at
 * each use, since it can be gone before the hint.
 */
#include "game/ui/hints/Hint.h"

#include <utility>

namespace MainGame::Hints {

Hint::Hint(std::shared_ptr<IExecutableHintState> state, HintView& view)
    : _state(std::move(state)), _view(&view) {
    view.SetImage(engine::Sprite{_state->HintData().Sprite()});
    ApplyVisualization();
    // The handlers capture this, so they must be dropped before the hint dies; the destructor does
    // so through Dispose.
    _clicked = view.OnClicked.Connect([this] { OnSelected.Invoke(*this); });
    _visualizationChanged =
        _state->OnVisualizationChanged().Connect([this](IHintState&) { ApplyVisualization(); });
    _completed = _state->OnHintCompleted().Connect([this] {
        if (auto* icon = _view.Get()) icon->SetCompleted(true);
    });
}

void Hint::Dispose() {
    _clicked.Reset();
    _visualizationChanged.Reset();
    _completed.Reset();
}

int Hint::SiblingIndex() const {
    auto* row = _row.Get();
    return row ? row->transform().GetSiblingIndex() : 0;
}

bool Hint::CanBeShown() const {
    return _state->VisualizationType() == VisualizationType::Visible && !_state->Done();
}

void Hint::Select() {
    if (auto* icon = _view.Get()) icon->Select();
}

void Hint::Deselect() {
    if (auto* icon = _view.Get()) icon->Deselect();
}

void Hint::ApplyVisualization() {
    if (auto* icon = _view.Get()) icon->SetVisualizationType(_state->VisualizationType());
}

}  // namespace MainGame::Hints
