// The workbench's board: its two faces and its turns (WorkbenchBoard.h).

#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "game/items/Workbench.h"
#include "game/items/WorkbenchSlotModel.h"

namespace MainGame::Interaction {

// Resolves the refs on each call, so a part destroyed since the last turn comes out null.
// WorkbenchBoardAnimation skips null parts one by one.
WorkbenchBoardParts Workbench::BoardParts() const {
    return {_animator.Get(), _board.Get(), _sound.Get(), _visualization.Get()};
}

void Workbench::UpdateSlotView(int index, const Items::IWorkbenchSlotModel& slotModel) {
    if (WorkbenchVisualization* visualization = _visualization.Get()) {
        visualization->UpdateSlotView(index, slotModel);
    }
}

void Workbench::SetBlueprintName(const std::string& nameTerm) {
    if (WorkbenchVisualization* visualization = _visualization.Get())
        visualization->SetBlueprintName(nameTerm);
}

void Workbench::StartCloseAnimation(float offset) {
    // The name is recorded even when the bench has no animator, and has to match the state
    // StartClose asks the animator for.
    _animatorState = "Close";
    _boardAnimation.StartClose(BoardParts(), offset);
}

void Workbench::StartCraftAnimation(float offset) {
    _animatorState = "Craft";
    _boardAnimation.StartCraft(BoardParts(), offset);
}

void Workbench::StartOpenAnimation(float offset) {
    _animatorState = "Open";
    _boardAnimation.StartOpen(BoardParts(), offset);
}

void Workbench::StartReturnAnimation(float offset) {
    _animatorState = "ExitCraft";
    _boardAnimation.StartReturn(BoardParts(), offset);
}

void Workbench::StartFlipAnimation() {
    // Switches no animator state, so _animatorState keeps its last value.
    _boardAnimation.StartFlip(BoardParts());
}

bool Workbench::IsFlippingAnimation() const {
    // OnInteract ignores the player while this is true.
    return _boardAnimation.IsFlipping();
}

}  // namespace MainGame::Interaction
