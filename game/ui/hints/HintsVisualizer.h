#pragma once
// Builds the hints page's icons from the hint registry, keeps them in step with the hints, and chooses the
// hint the page shows: the clicked one, a link's, and the hint of the object the player has just looked at
// or picked up. The page opens on that hint within HintsSystem::SelectHintTime seconds (game time) of the
// look or pick-up, otherwise on the current task. A scene's single, eager service: built after the registry
// was loaded or cleared, initialized after construction, disposed with the scene; it does not rebuild its
// icons when the registry is rebuilt meanwhile.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/spawn/DefaultFactory.h"
#include "game/interaction/IInteractable.h"
#include "game/interaction/Interactor.h"
#include "game/player/IItemStoring.h"
#include "game/ui/hints/Hint.h"
#include "game/ui/hints/HintView.h"
#include "game/ui/hints/HintsSystem.h"
#include "game/ui/hints/HintsTable.h"
#include "game/ui/hints/TasksSequence.h"

namespace MainGame::Hints {

class HintsVisualizer final : public engine::IInitializable, public engine::IDisposable {
public:
    // Builds one icon per hint, in the registry's order, in rows from `rowTemplate` under the table's tab
    // parents. Each icon is named by its hint's id, each row by the template's name and its index ("Row0").
    // The interactor and the player (its pick-ups) may be absent. A hint tab outside the two tabs and a row
    // template that takes no icon throw InvalidOperationException; so does a missing table or template.
    HintsVisualizer(std::shared_ptr<CompositeRoot::IRuntimeFactory<HintView>> factory,
                    std::shared_ptr<HintsSystem> hintsSystem, std::shared_ptr<TasksSequence> tasksSequence,
                    engine::Ref<HintsTable> table, std::shared_ptr<const engine::ObjectTemplate> hintTemplate,
                    std::shared_ptr<const engine::ObjectTemplate> rowTemplate,
                    std::shared_ptr<Interaction::Interactor> interactor,
                    std::shared_ptr<Items::IPickingUp> player);
    ~HintsVisualizer() override;
    HintsVisualizer(const HintsVisualizer&) = delete;
    HintsVisualizer& operator=(const HintsVisualizer&) = delete;

    // A look at or pick-up of an object selected its hint on the table.
    engine::Event<> OnHintChanged;

    // Selects the first hint that can be shown, items before tasks, then hands the current task over.
    void Initialize() override;
    // Ends the selection wait and every subscription; the icons stay.
    void Dispose() override;

    // Null for an unknown id.
    [[nodiscard]] std::shared_ptr<Hint> TryGetHint(const std::string& id) const;
    // The hints in creation order.
    [[nodiscard]] const std::vector<std::pair<std::string, std::shared_ptr<Hint>>>& Hints() const {
        return _hints;
    }
    // A look or pick-up less than SelectHintTime ago.
    [[nodiscard]] bool SelectionAwaited() const { return _selectionAwaited; }

private:
    void CreateHints(const engine::ObjectTemplate& hintTemplate, const engine::ObjectTemplate& rowTemplate);
    void Subscribe();
    void Select(Hint& hint);
    void SelectAnyHint(HintsTab tab);
    void SelectLink(const Data::Hints::HintData& hint);
    void UpdateVisual(IHintState& state);
    void UpdateCurrentVisual();
    void HintDone(IHintState& state);
    void UpdateCurrentTask();
    void GetInSight(Interaction::IInteractable& interactable);
    void PickUpItem(Items::Item& item);
    void TrySelect(const Interaction::IInteractable& interactable);
    void RestartSelectionWait();
    engine::Task<> AwaitSelection(engine::CancellationToken token);
    void OnOpened();
    [[nodiscard]] std::shared_ptr<Hint> FirstShown(HintsTab tab) const;
    [[nodiscard]] HintsTable& Table() const;

    std::shared_ptr<CompositeRoot::IRuntimeFactory<HintView>> _factory;
    std::shared_ptr<HintsSystem> _hintsSystem;
    std::shared_ptr<TasksSequence> _tasksSequence;
    engine::Ref<HintsTable> _table;
    std::shared_ptr<Interaction::Interactor> _interactor;
    std::shared_ptr<Items::IPickingUp> _player;
    std::vector<std::pair<std::string, std::shared_ptr<Hint>>> _hints;
    Extensions::Async::AsyncExtensions::Source _token;
    bool _selectionAwaited = false;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::Hints
