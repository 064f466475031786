#pragma once
// The view model of one hint icon: keeps the icon in step with the hint's state and reports its clicks.

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/ui/hints/ContentRow.h"
#include "game/ui/hints/HintState.h"
#include "game/ui/hints/HintView.h"

namespace MainGame::Hints {

class Hint final {
public:
    // Shows the hint's sprite and visualization on the icon and follows the state from now on.
    Hint(std::shared_ptr<IExecutableHintState> state, HintView& view);
    ~Hint() { Dispose(); }
    Hint(const Hint&) = delete;
    Hint& operator=(const Hint&) = delete;

    // Raised with this hint when its icon is clicked.
    engine::Event<Hint&> OnSelected;

    // Stops following the icon and the state; a second call does nothing.
    void Dispose();

    [[nodiscard]] const std::shared_ptr<IExecutableHintState>& State() const { return _state; }
    [[nodiscard]] HintsTab Tab() const { return _state->HintData().Tab(); }
    // The row's index among its parent's children; 0 before the icon has a row.
    [[nodiscard]] int SiblingIndex() const;
    // Visible and not done.
    [[nodiscard]] bool CanBeShown() const;
    // Null once the icon is gone.
    [[nodiscard]] HintView* View() const { return _view.Get(); }
    [[nodiscard]] ContentRow* Row() const { return _row.Get(); }

    void SetRow(ContentRow& row) { _row = &row; }
    void Select();
    void Deselect();

private:
    void ApplyVisualization();

    std::shared_ptr<IExecutableHintState> _state;
    engine::Ref<HintView> _view;
    engine::Ref<ContentRow> _row;
    engine::Subscription _clicked, _visualizationChanged, _completed;
};

}  // namespace MainGame::Hints
