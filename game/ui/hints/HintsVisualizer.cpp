/*
 * Builds the icons once in the constructor, then reacts to events from the hints system, the
 * interactor, the player, the table and the task sequence. Nearly all of them end in
 * HintsTable::TrySelect, which decides whether the hint may become current. Looks and pick-ups
 * also start a timed wait, held in _token and _selectionAwaited, which decides whether the page
 * opens on the hint or on the current task. The handlers capture this, so Dispose has to drop the
 * subscriptions and cancel the wait before the object goes.
 */
#include "game/ui/hints/HintsVisualizer.h"

#include <algorithm>
#include <string>

#include "engine/async/Wait.h"
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/core/EntityData.h"
#include "game/items/IHintIgnore.h"
#include "game/items/Item.h"
#include "game/ui/hints/ContentRow.h"

namespace MainGame::Hints {

using Extensions::Async::AsyncExtensions;

namespace {

// Rows and icons are named by their place and hint, so that a path reaches each one.
ContentRow& NewRow(const engine::ObjectTemplate& rowTemplate, engine::Transform& parent, int& rows) {
    auto& object = engine::Content::Instantiate(rowTemplate, &parent);
    // The counter belongs to the caller's tab, so names are numbered separately under each parent.
    object.SetName(rowTemplate.Root().name + std::to_string(rows++));
    if (auto* row = object.GetComponent<ContentRow>()) return *row;
    // The object already hangs under the parent, so it is destroyed before the throw rather than
    // left there as a stray row.
    engine::Destroy(object);
    throw engine::InvalidOperationException("The row template " + rowTemplate.Path() + " has no ContentRow");
}

}  // namespace

HintsVisualizer::HintsVisualizer(std::shared_ptr<CompositeRoot::IRuntimeFactory<HintView>> factory,
                                 std::shared_ptr<HintsSystem> hintsSystem,
                                 std::shared_ptr<TasksSequence> tasksSequence, engine::Ref<HintsTable> table,
                                 std::shared_ptr<const engine::ObjectTemplate> hintTemplate,
                                 std::shared_ptr<const engine::ObjectTemplate> rowTemplate,
                                 std::shared_ptr<Interaction::Interactor> interactor,
                                 std::shared_ptr<Items::IPickingUp> player)
    : _factory(std::move(factory)),
      _hintsSystem(std::move(hintsSystem)),
      _tasksSequence(std::move(tasksSequence)),
      _table(std::move(table)),
      _interactor(std::move(interactor)),
      _player(std::move(player)) {
    // Checked before anything is instantiated, so a missing dependency leaves no icons behind.
    if (!_factory || !_hintsSystem || !_tasksSequence)
        throw engine::InvalidOperationException("HintsVisualizer: a factory, hints and tasks are required");
    if (!hintTemplate || !rowTemplate)
        throw engine::InvalidOperationException("HintsVisualizer: the hint and row templates are not set");
    // Icons come before subscriptions, so that a handler already finds every hint in _hints.
    CreateHints(*hintTemplate, *rowTemplate);
    Subscribe();
}

HintsVisualizer::~HintsVisualizer() {
    Dispose();
}

/*
 * CreateHints: one row under each tab's parent, then each hint's icon under its tab's parent, moved into
 * the tab's current row, or into a new row when that one is full.
 *   throws  for a tab that is neither Items nor Tasks, and for a new row that refuses its first icon
 */
void HintsVisualizer::CreateHints(const engine::ObjectTemplate& hintTemplate,
                                  const engine::ObjectTemplate& rowTemplate) {
    auto& table = Table();
    engine::Transform& itemsParent =
        engine::Required(engine::Ref<engine::Transform>(table.ItemsParent()), "HintsTable", "_itemsParent");
    engine::Transform& tasksParent =
        engine::Required(engine::Ref<engine::Transform>(table.TasksParent()), "HintsTable", "_tasksParent");
    int itemsRows = 0, tasksRows = 0;
    ContentRow* itemsRow = &NewRow(rowTemplate, itemsParent, itemsRows);
    ContentRow* tasksRow = &NewRow(rowTemplate, tasksParent, tasksRows);
    for (auto& state : _hintsSystem->GetHints()) {
        const HintsTab tab = state->HintData().Tab();
        if (tab != HintsTab::Items && tab != HintsTab::Tasks)
            throw engine::InvalidOperationException("HintsVisualizer: hint " + state->Id() + " has tab " +
                                                    std::to_string(static_cast<int>(tab)));
        engine::Transform& parent = tab == HintsTab::Items ? itemsParent : tasksParent;
        // References, so that a new row replaces the tab's current one for later hints too. With
        // three cells per row and four item hints, the first three fill row 0, the fourth is
        // refused and opens row 1, and the tasks' row is untouched.
        ContentRow*& row = tab == HintsTab::Items ? itemsRow : tasksRow;
        int& rows = tab == HintsTab::Items ? itemsRows : tasksRows;

        HintView& view = _factory->Create(hintTemplate, &parent);
        view.gameObject().SetName(state->Id());
        auto hint = std::make_shared<Hint>(state, view);
        _hints.emplace_back(state->Id(), hint);
        if (!row->TryAddElement(view.transform())) {
            row = &NewRow(rowTemplate, parent, rows);
            if (!row->TryAddElement(view.transform()))
                throw engine::InvalidOperationException("Row must have at least one cell");
        }
        // A hint finished before the build needs its look set here, from the stored state.
        view.SetCompleted(state->Done());
        hint->SetRow(*row);
        // Clicks on the icon arrive through this event and take the same path as other selections.
        _subscriptions.push_back(hint->OnSelected.Connect([this](Hint& selected) { Select(selected); }));
    }
}

void HintsVisualizer::Subscribe() {
    auto& table = Table();
    _subscriptions.push_back(_hintsSystem->OnHintUpdated.Connect([this](IHintState& s) { UpdateVisual(s); }));
    _subscriptions.push_back(_hintsSystem->OnHintsUpdated.Connect([this] { UpdateCurrentVisual(); }));
    _subscriptions.push_back(_hintsSystem->OnHintDone.Connect([this](IHintState& s) { HintDone(s); }));
    if (_interactor)
        _subscriptions.push_back(
            _interactor->OnGetInSight.Connect([this](Interaction::IInteractable& i) { GetInSight(i); }));
    if (_player)
        _subscriptions.push_back(_player->OnPickup.Connect([this](Items::Item& item) { PickUpItem(item); }));
    _subscriptions.push_back(table.OnTabChanged.Connect([this](HintsTab tab) { SelectAnyHint(tab); }));
    _subscriptions.push_back(table.OnCurrentTaskOpened.Connect([this] { UpdateCurrentTask(); }));
    _subscriptions.push_back(
        table.OnLinkClicked.Connect([this](const Data::Hints::HintData& data) { SelectLink(data); }));
    _subscriptions.push_back(table.OnOpened.Connect([this] { OnOpened(); }));
    _subscriptions.push_back(_tasksSequence->OnTaskChanged.Connect([this] { UpdateCurrentTask(); }));
}

void HintsVisualizer::Initialize() {
    if (auto* table = _table.Get()) {
        auto first = FirstShown(HintsTab::Items);
        // When neither tab has a hint to show, TrySelect gets null, returns false and leaves the
        // table without a selection.
        table->TrySelect(first ? first : FirstShown(HintsTab::Tasks));
    }
    UpdateCurrentTask();
}

void HintsVisualizer::Dispose() {
    // The wait is cancelled first, as AwaitSelection would otherwise resume on this object after
    // its disposal.
    AsyncExtensions::CancelAndDispose(_token);
    _selectionAwaited = false;
    _subscriptions.clear();
    // The list itself is kept, so TryGetHint still answers, and the hints are disposed again when
    // the destructor follows an explicit Dispose.
    for (auto& [id, hint] : _hints) hint->Dispose();
}

// Searches in creation order, so with duplicate ids the first hint is the one found.
std::shared_ptr<Hint> HintsVisualizer::TryGetHint(const std::string& id) const {
    auto it =
        std::find_if(_hints.begin(), _hints.end(), [&](const auto& entry) { return entry.first == id; });
    return it == _hints.end() ? nullptr : it->second;
}

// The event hands out a plain reference while the table keeps shared ownership, hence the lookup
// by id.
void HintsVisualizer::Select(Hint& hint) {
    if (auto* table = _table.Get())
        if (auto shared = TryGetHint(hint.State()->Id())) table->TrySelect(shared);
}

void HintsVisualizer::SelectAnyHint(HintsTab tab) {
    auto* table = _table.Get();
    if (!table) return;
    // With nothing to show on the tab, the table is left alone and the old selection stays, even
    // one from the other tab.
    if (auto hint = FirstShown(tab)) table->TrySelect(hint);
}

void HintsVisualizer::SelectLink(const Data::Hints::HintData& data) {
    auto* table = _table.Get();
    auto hint = TryGetHint(data.Id());
    // A link to a finished hint does nothing, not even a tab switch.
    if (!table || !hint || hint->State()->Done()) return;
    table->TrySelect(hint);
    // Scrolls whether or not the selection succeeded, since TrySelect has switched to the hint's
    // tab either way.
    table->ScrollTo(*hint);
}

void HintsVisualizer::UpdateVisual(IHintState& state) {
    auto hint = TryGetHint(state.Id());
    if (!hint) {
        engine::Log::Error("Cannot get hint by id");
        return;
    }
    // An updated hint takes over the selection and brings its tab forward, without scrolling or
    // raising OnHintChanged.
    if (auto* table = _table.Get()) table->TrySelect(hint);
}

void HintsVisualizer::UpdateCurrentVisual() {
    auto* table = _table.Get();
    if (!table) return;
    // The replacement is sought on the current hint's own tab only, so a task is not swapped for
    // an item.
    if (const auto& current = table->CurrentHint(); current && !current->CanBeShown())
        SelectAnyHint(current->Tab());
}

void HintsVisualizer::HintDone(IHintState& state) {
    auto* table = _table.Get();
    if (!table) return;
    // Compared by id, so finishing some other hint leaves the selection as it is.
    if (const auto& current = table->CurrentHint(); current && current->State()->Id() == state.Id())
        SelectAnyHint(state.HintData().Tab());
}

// Runs when the task changes and when its tab is opened. Both end the wait, so the next opening of
// the page shows the task rather than the last seen hint.
void HintsVisualizer::UpdateCurrentTask() {
    AsyncExtensions::TryCancel(_token);
    _selectionAwaited = false;
    if (auto* table = _table.Get()) table->UpdateCurrentTask(_tasksSequence->GetCurrentTask());
}

void HintsVisualizer::GetInSight(Interaction::IInteractable& interactable) {
    // An ignored object neither changes the selection nor extends the wait.
    if (dynamic_cast<const IHintIgnore*>(&interactable)) return;
    TrySelect(interactable);
    // Restarts even when TrySelect changed nothing, so looking again at the current hint's object
    // renews its time.
    RestartSelectionWait();
}

void HintsVisualizer::PickUpItem(Items::Item& item) {
    TrySelect(item);
    RestartSelectionWait();
}

void HintsVisualizer::TrySelect(const Interaction::IInteractable& interactable) {
    auto* table = _table.Get();
    const auto* data = interactable.Data();
    if (!table || !data) return;
    auto hint = TryGetHint(data->Id());
    // The current hint stops here, so looking at the same object repeatedly neither scrolls nor
    // raises the event again.
    if (!hint || hint == table->CurrentHint()) return;
    if (hint->State()->VisualizationType() != VisualizationType::Visible) return;
    // The event below therefore stands for a real change of selection, not for every look.
    if (!table->TrySelect(hint)) return;
    table->ScrollTo(*hint);
    OnHintChanged.Invoke();
}

void HintsVisualizer::RestartSelectionWait() {
    _token = AsyncExtensions::Refresh(_token);
    // Set before the coroutine starts, because AwaitSelection clears it: in the other order, a
    // wait that ended at once would leave it true.
    _selectionAwaited = true;
    AwaitSelection(_token->Token()).Forget();
}

engine::Task<> HintsVisualizer::AwaitSelection(engine::CancellationToken token) {
    // Seconds become whole milliseconds with the fraction cut off: 2.5 gives 2500.
    const int milliseconds = static_cast<int>(_hintsSystem->SelectHintTime() * 1000.0f);
    // The token ties the delay to the latest look or pick-up; an older wait running on past this
    // point would clear the flag while the newer one still counts.
    co_await engine::DelayMs(milliseconds, token);
    _selectionAwaited = false;
    if (auto* table = _table.Get()) table->ShowCurrentTasksTab();
}

void HintsVisualizer::OnOpened() {
    auto* table = _table.Get();
    if (!table) return;
    // TryUpdateSelected fails when there is no current hint or it can't be shown any more, and the
    // page then falls back to the task tab.
    if (_selectionAwaited && table->TryUpdateSelected()) return;
    table->ShowCurrentTasksTab();
}

// Creation order decides which hint is first, so the registry's order sets the default selection.
std::shared_ptr<Hint> HintsVisualizer::FirstShown(HintsTab tab) const {
    for (const auto& [id, hint] : _hints)
        if (hint->Tab() == tab && hint->CanBeShown()) return hint;
    return nullptr;
}

// Used while constructing, where a missing table is an error; the event handlers read _table.Get()
// instead and quietly do nothing without one.
HintsTable& HintsVisualizer::Table() const {
    return engine::Required(_table, "HintsVisualizer", "_table");
}

}  // namespace MainGame::Hints
