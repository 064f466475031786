/*
 * Decides when a sub-task is done: the factory picks a class by the element's type, and that class
 * matches its own notification against the element's data. Completion latches, since nothing here
 * resets _completed, and an element without the data to match stays as it was created.
 */
#include "game/ui/hints/TaskHint.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "game/core/EntityData.h"

namespace MainGame::Hints {

void WorkbenchBlueprintTaskHint::OnBlueprintAddedToWorkbench(const Items::BlueprintConfig& blueprint) {
    if (_completed || !_element->BlueprintConfig) return;
    if (blueprint.Id() == _element->BlueprintConfig->Id()) _completed = true;
}

void WorkbenchBasketTaskHint::OnItemPlacedToWorkbench(const Items::Item& item) {
    if (_completed || _element->ItemId.empty()) return;
    const auto* data = item.Data();
    if (data && data->Id() == _element->ItemId) _completed = true;
}

// The notification names no hint, so the system is asked instead; a hint completed earlier counts
// at the next call.
void DefaultTaskHint::OnHintDone() {
    if (_completed || !_element->HintData) return;
    if (_hintsSystem->IsCompleted(_element->HintData->Id())) _completed = true;
}

std::shared_ptr<ITaskHint> TaskHintFactory::Create(std::shared_ptr<const TaskElementData> element,
                                                   bool completed) const {
    // The element must not be null; its type is read before the pointer is moved on.
    switch (element->Type) {
        case TaskElementType::WorkbenchBlueprint:
            return std::make_shared<WorkbenchBlueprintTaskHint>(std::move(element), completed);
        case TaskElementType::WorkbenchBasket:
            return std::make_shared<WorkbenchBasketTaskHint>(std::move(element), completed);
        case TaskElementType::Hint:
            return std::make_shared<DefaultTaskHint>(std::move(element), completed, _hintsSystem);
    }
    // Reached only by a value outside the enum's names, as every case returns.
    throw engine::NotImplementedException(
        engine::Format("No task hint for the element type {0}", element->Type));
}

}  // namespace MainGame::Hints
