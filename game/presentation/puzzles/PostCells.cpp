/*
 * Runs the post-cell puzzle from the click on a cell to the outcome of opening it. An interaction
 * reaches CellContinuous, which has SelectCell lay a pooled door over the cell and then moves the
 * camera there. Each code change on a door makes SelectCell compare the latest door with the
 * latest cell, and a match comes back to CellContinuous, which frees the player, animates the door
 * and records the number. The target cell yields the item, while enough wrong ones can block the
 * puzzle when there is no target. Construct has to run before a cell can be opened, since it
 * supplies the numbers.
 */
#include "game/presentation/puzzles/PostCells.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/async/Cancellation.h"
#include "engine/core/Exception.h"
#include "engine/core/NotNull.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/ExtensionUtilities.h"
#include "game/game_state/Plot.h"
#include "game/game_state/save/CrossSceneProgress.h"
#include "game/items/Item.h"
#include "game/items/StoragePoint.h"
#include "game/presentation/animation/ChangeCameraView.h"
#include "game/presentation/puzzles/CellsNumbers.h"
#include "game/presentation/puzzles/PostCellsSettings.h"

namespace MainGame::Puzzles {

using Extensions::ExtensionUtilities;
using Extensions::Async::AsyncExtensions;

// ---- PostCellsInteraction

PostCellsInteraction::PostCellsInteraction(const PostCellsInteraction& other)
    : InteractableEntity(other),
      _cameraPoint(other._cameraPoint),
      _itemPosition(other._itemPosition),
      _meshRenderer(other._meshRenderer),
      _label(other._label),
      _collider(other._collider),
      _index(other._index),
      _code(other._code) {}

void PostCellsInteraction::OnCloned(const engine::CloneMap& map) {
    InteractableEntity::OnCloned(map);
    map.Remap(_cameraPoint);
    map.Remap(_itemPosition);
    map.Remap(_meshRenderer);
    map.Remap(_label);
    map.Remap(_collider);
}

void PostCellsInteraction::Awake() {
    if (auto* label = _label.Get()) label->SetText(std::to_string(_index));
}

// An unavailable cell swallows the interaction, so listeners of OnInteract need no check of their
// own.
void PostCellsInteraction::Interact(Character::Player& /*actor*/) {
    if (IsAvailable()) OnInteract.Invoke(*this);
}

// Used for the spawned item and for the storage point alike, so both land on the same pose.
// Without a pose the object stays where it is.
void PostCellsInteraction::SetItem(engine::Transform& item) const {
    if (const auto* pose = _itemPosition.Get())
        item.SetPositionAndRotation(pose->position(), pose->rotation());
}

// Front and label go together because the door that covers the cell brings its own front and
// number.
void PostCellsInteraction::SetActiveRenderer(bool active) {
    if (auto* front = _meshRenderer.Get()) front->SetEnabled(active);
    if (auto* label = _label.Get()) label->SetEnabled(active);
}

void PostCellsInteraction::SetActiveCollider(bool active) {
    if (auto* collider = _collider.Get()) collider->SetEnabled(active);
}

// ---- SelectCell

SelectCell::SelectCell(const SelectCell& other) : engine::Behaviour(other), _doorsPool(other._doorsPool) {}

void SelectCell::OnCloned(const engine::CloneMap& map) {
    map.Remap(_doorsPool);
}

// Selecting and returning cannot work without a pool, so this throws, while OnEnable merely skips
// the subscription.
DoorsPool& SelectCell::Pool() const {
    DoorsPool* pool = _doorsPool.Get();
    if (!pool) throw engine::InvalidOperationException("SelectCell \"" + name() + "\" has no _doorsPool");
    return *pool;
}

void SelectCell::OnEnable() {
    if (auto* pool = _doorsPool.Get())
        _spawned = pool->OnSpawn.Connect([this](PostCellDoor& door) { DoorSpawned(door); });
}

// Only the spawn listener goes here. The listeners on the doors stay until OnDestroy, so a door
// that finishes closing in the meantime is still returned.
void SelectCell::OnDisable() {
    _spawned.Reset();
}

void SelectCell::OnDestroy() {
    _doorSubscriptions.clear();
}

void SelectCell::Select(PostCellsInteraction& cell) {
    if (_listCellTuple) {
        // Choosing the same cell again keeps the door and the dials as they are and only repeats
        // the event, which spares the player's partly entered code.
        if (_listCellTuple->cell.Get() == &cell) {
            OnCellSelected.Invoke(cell);
            return;
        }
        // An open door stays where it is; it comes back to the pool when it has closed.
        if (PostCellDoor* door = _listCellTuple->door.Get(); door && !door->Locked()) Pool().Return(door);
    }
    // Taken after the old door went back, so that one can be reused at once. A Locked door was not
    // returned, and the new cell gets a different one.
    PostCellDoor& door = Pool().Get();
    door.SetPosition(cell);
    // Stored before the event, so listeners that ask for LastCell or LastDoor already get the new
    // pair.
    _listCellTuple = CellTuple{engine::Ref<PostCellsInteraction>(&cell), engine::Ref<PostCellDoor>(&door)};
    OnCellSelected.Invoke(cell);
}

// Connected once, on spawning; the connections outlast a return to the pool, so a reused door
// needs no new ones.
void SelectCell::DoorSpawned(PostCellDoor& door) {
    _doors.emplace_back(&door);
    _doorSubscriptions.push_back(
        door.OnReleased.Connect([this](PostCellDoor& released) { DoorClosed(released); }));
    _doorSubscriptions.push_back(door.OnCodeChanged.Connect([this] { CodeChanged(); }));
}

void SelectCell::DoorClosed(PostCellDoor& door) {
    // The player may have picked another cell while this door was open. If door A closes after B
    // was chosen, the pair holds B and must survive; only A goes back to the pool.
    if (_listCellTuple && _listCellTuple->door.Get() == &door) _listCellTuple.reset();
    Pool().Return(&door);
}

// The event does not say which door changed, so the latest one is tested whatever the source.
void SelectCell::CodeChanged() {
    TryOpen(LastDoor());
}

void SelectCell::TryOpen(PostCellDoor* door) {
    const PostCellsInteraction* cell = LastCell();
    // Tested on every change, with no confirming step: for a cell with code 417 the dials at 416
    // do nothing, and the step to 417 opens it.
    if (cell && door && cell->Code() == door->Code()) OnLastCellOpened.Invoke();
}

// ---- CellContinuous

CellContinuous::CellContinuous()
    : _continuosToken(std::make_unique<engine::CancellationTokenSource>()),
      _destroyToken(std::make_unique<engine::CancellationTokenSource>()),
      _newDoorToken(std::make_unique<engine::CancellationTokenSource>()) {}

// A copy gets its own token sources, so cancelling one puzzle leaves the other running. The
// services and the cell numbers are not copied; the clone needs its own Construct call.
CellContinuous::CellContinuous(const CellContinuous& other)
    : engine::Behaviour(other),
      IContinuous(),
      IReturnable(),
      _changeCameraView(other._changeCameraView),
      _selectCell(other._selectCell),
      _targetItem(other._targetItem),
      _storagePoint(other._storagePoint),
      _cells(other._cells),
      _openingCorrectCell(other._openingCorrectCell),
      _incorrectCell(other._incorrectCell),
      _disableCells(other._disableCells),
      _continuosToken(std::make_unique<engine::CancellationTokenSource>()),
      _destroyToken(std::make_unique<engine::CancellationTokenSource>()),
      _newDoorToken(std::make_unique<engine::CancellationTokenSource>()) {}

void CellContinuous::OnCloned(const engine::CloneMap& map) {
    map.Remap(_changeCameraView);
    map.Remap(_selectCell);
    map.Remap(_storagePoint);
    for (auto& cell : _cells) map.Remap(cell);
    engine::CloneValues(_openingCorrectCell, map);
    engine::CloneValues(_incorrectCell, map);
    engine::CloneValues(_disableCells, map);
}

// Progress and settings are required and checked here. The spawner, hints and plot may be null and
// are tested where they are used.
void CellContinuous::Construct(std::shared_ptr<ISpawner<Items::Item>> itemsSpawner,
                               std::shared_ptr<Serialization::CrossSceneProgress> crossSceneProgress,
                               std::shared_ptr<const PostCellsSettings> postCellsSettings,
                               std::shared_ptr<IHintCompleting> hintsUpdate,
                               std::shared_ptr<States::GameProgress::Plot> plot) {
    _itemsSpawner = std::move(itemsSpawner);
    _crossSceneProgress = engine::NotNull(std::move(crossSceneProgress), "crossSceneProgress");
    _postCellsSettings = engine::NotNull(std::move(postCellsSettings), "postCellsSettings");
    _hintsUpdate = std::move(hintsUpdate);
    _plot = std::move(plot);
    if (_crossSceneProgress->TryGetData(_cellsNumbers)) {
        // The blocked state is not read as such but worked out again, by the same condition as in
        // CellOpened: with no target and a limit of 3, three opened cells mean blocked.
        _cellsDisabled =
            !_cellsNumbers->HasTarget() && _cellsNumbers->OpenedCount() >= _cellsNumbers->NumbersToBlock();
    } else {
        _cellsNumbers = _postCellsSettings->GetNumbers();
        _crossSceneProgress->SetData(_cellsNumbers);
        _cellsDisabled = false;
    }
    // If OnEnable ran before this call, it had no plot to listen to, so the subscription is made
    // up for here. Otherwise OnEnable will do it.
    if (isActiveAndEnabled()) SubscribePlot();
}

void CellContinuous::SubscribePlot() {
    // Reached from both Construct and OnEnable; the check on the held subscription prevents a
    // second one.
    if (_plot && !_stateInitialized)
        _stateInitialized = _plot->OnStateInitialized.Connect([this] { StateInitialized(); });
}

void CellContinuous::OnEnable() {
    for (auto& ref : _cells) {
        if (auto* cell = ref.Get())
            _subscriptions.push_back(
                cell->OnInteract.Connect([this](PostCellsInteraction& c) { Select(c); }));
    }
    if (auto* select = _selectCell.Get())
        _subscriptions.push_back(select->OnLastCellOpened.Connect([this] { CellOpened(); }));
    if (auto* storage = _storagePoint.Get())
        _subscriptions.push_back(storage->OnDrop.Connect(
            [this](Items::StoragePoint& spot, Items::Item& item) { OnStorageEmpty(spot, item); }));
    SubscribePlot();
}

void CellContinuous::OnDisable() {
    _subscriptions.clear();
    _stateInitialized.Reset();
}

// The closing token is cancelled before the opening one, so a door whose wait is then cut short
// finds its closing cancelled too and does not start to swing.
void CellContinuous::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_continuosToken);
    AsyncExtensions::CancelAndDispose(_destroyToken);
    AsyncExtensions::CancelAndDispose(_newDoorToken);
}

void CellContinuous::SetChosenPermissions() {
    _permissions.ChangeData(PlayerLock::LockFull, this, nullptr, nullptr, true, true, false, false, false,
                            false,
                            /*canInteractItem*/ true, false, false, /*showCursor*/ true, true);
}

// Undoes SetChosenPermissions. The two calls differ only in the second argument, this against
// null, and in showCursor, so a change to any other flag belongs in both.
void CellContinuous::SetBackPermissions() {
    _permissions.ChangeData(PlayerLock::LockFull, nullptr, nullptr, nullptr, true, true, false, false, false,
                            false,
                            /*canInteractItem*/ true, false, false, /*showCursor*/ false, true);
}

void CellContinuous::Select(PostCellsInteraction& cell) {
    // Once blocked, a click runs only the configured actions: no door is placed and the camera
    // stays.
    if (_cellsDisabled) {
        ExtensionUtilities::Invoke(_disableCells);
        return;
    }
    SelectCell* select = _selectCell.Get();
    if (!select)
        throw engine::InvalidOperationException("CellContinuous \"" + name() + "\" has no _selectCell");
    select->Select(cell);
    MoveToCell(cell);
}

void CellContinuous::MoveToCell(PostCellsInteraction& cell) {
    _continuosToken = AsyncExtensions::Refresh(_continuosToken);
    SetChosenPermissions();
    if (auto* view = _changeCameraView.Get()) {
        view->SetTarget(cell.CameraPoint(), cell.CameraPoint());
        view->Play(_continuosToken->Token()).Forget();
    }
    // Raised without waiting for the camera to arrive, unlike OnExit, which follows the completed
    // move back.
    OnEnter.Invoke();
}

void CellContinuous::CellOpened() {
    SelectCell* select = _selectCell.Get();
    PostCellsInteraction* cell = select ? select->LastCell() : nullptr;
    PostCellDoor* door = select ? select->LastDoor() : nullptr;
    if (!cell || !door) return;
    const int number = cell->Index();
    // With no camera view, MoveCamerOut has nothing to wait for and can raise OnExit within Back,
    // where a listener may destroy this object. Cell, door and number are therefore fetched
    // beforehand.
    const auto life = Life();
    Back();
    if (!life->alive) return;
    _newDoorToken = AsyncExtensions::Refresh(_newDoorToken);
    // Not awaited, so the item and the storage point are put in place while the door is still on
    // its way.
    door->AnimateDoor(_newDoorToken->Token(), _destroyToken->Token()).Forget();

    int target = 0;
    if (_cellsNumbers->TryGetTarget(target) && number == target) {
        Items::StoragePoint* storage = _storagePoint.Get();
        // Item, hint and success actions belong to the first opening only. The number is recorded
        // further down, so this test still sees the state before the present opening.
        if (!_cellsNumbers->TargetOpened()) {
            Items::Item* item = _itemsSpawner
                                    ? _itemsSpawner->Spawn(_targetItem.get(), engine::Vector3(0, 0, 0),
                                                           engine::Rotation::identity)
                                    : nullptr;
            // If nothing was spawned, the hint is still completed and the success actions still
            // run.
            if (item) {
                cell->SetItem(item->transform());
                if (storage) static_cast<void>(storage->TryReceive(*item));
            }
            if (_hintsUpdate) _hintsUpdate->SetHintCompleted(*cell);
            ExtensionUtilities::Invoke(_openingCorrectCell);
        }
        // Done on every opening of the target, since StateInitialized hid the point and
        // OnStorageEmpty may have made it unavailable.
        if (storage) {
            if (auto* point = storage->ItemPoint()) point->gameObject().SetActive(true);
            storage->SetIsAvailable(true);
            cell->SetItem(storage->transform());
        }
        _cellsNumbers->AddOpenNumber(number);
        OnCellOpened.Invoke(number);
        return;
    }
    _cellsNumbers->AddOpenNumber(number);
    OnCellOpened.Invoke(number);
    // The number was added just above, so this opening counts: with a limit of 3, the one that
    // raises the count from 2 to 3 blocks the cells. As long as a target exists, wrong cells never
    // block. Blocking returns early and so replaces the incorrect-cell actions.
    if (!_cellsNumbers->HasTarget() && _cellsNumbers->OpenedCount() >= _cellsNumbers->NumbersToBlock()) {
        _cellsDisabled = true;
        ExtensionUtilities::Invoke(_disableCells);
        OnCellsBlocked.Invoke();
        return;
    }
    // After the target has been opened, other cells still open and are recorded, but no longer
    // count as a mistake.
    if (!_cellsNumbers->TargetOpened()) ExtensionUtilities::Invoke(_incorrectCell);
}

// Control returns to the player at once; OnExit comes later, when the camera is back.
void CellContinuous::Back() {
    SetBackPermissions();
    _continuosToken = AsyncExtensions::Refresh(_continuosToken);
    MoveCamerOut(_continuosToken->Token()).Forget();
}

engine::Task<> CellContinuous::MoveCamerOut(engine::CancellationToken token) {
    const auto life = Life();
    if (auto* view = _changeCameraView.Get()) {
        try {
            co_await view->ToPlayer(token);
        } catch (const engine::OperationCanceledException&) {
        }
    }
    // The cancellation exception is swallowed above, so the token is tested again to keep a
    // cut-off move from reporting OnExit.
    if (!life->alive || token.IsCancellationRequested()) co_return;
    OnExit.Invoke();
}

void CellContinuous::Interrupt() {
    AsyncExtensions::TryCancel(_continuosToken);
    AsyncExtensions::TryCancel(_newDoorToken);
    // Replaced, not just cancelled: the other two sources are renewed before each use, but nothing
    // else renews this one, and a later door would otherwise receive a dead closing token.
    _destroyToken = AsyncExtensions::Refresh(_destroyToken);
    OnInterrupted.Invoke();
}

// Keeps the storage point hidden and unusable until CellOpened reveals it at the target cell.
void CellContinuous::StateInitialized() {
    if (auto* storage = _storagePoint.Get()) {
        if (auto* point = storage->ItemPoint()) point->gameObject().SetActive(false);
        storage->SetIsAvailable(false);
    }
}

// An emptied point stops accepting interaction, though its object stays active; opening the target
// again makes it available once more.
void CellContinuous::OnStorageEmpty(Items::StoragePoint& storage, Items::Item& /*item*/) {
    storage.SetIsAvailable(false);
}

}  // namespace MainGame::Puzzles
