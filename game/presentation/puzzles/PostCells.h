#pragma once
// The wall of numbered post-office cells. Using a cell takes the camera in front of it, where a pooled door
// with a code lock (PostCellDoor.h) is laid over it; dialling the cell's code takes the camera back and
// swings the door open for a moment. Every opened number goes into the cross-scene record CellsNumbers.
// Once a target number is chosen, its cell hands out `_targetItem` through `_storagePoint`, completes the
// cell's hint and runs `_openingCorrectCell`; other cells run `_incorrectCell`. While no target is chosen
// the wall blocks after the settings' block count: every later use only runs `_disableCells`.
//
//   {"type": "PostCellsInteraction", "_data": "Entities/Cell2", "_cameraPoint": "Cell2/Eye",
//    "_itemPosition": "Cell2/Inside", "_meshRenderer": "Cell2/Front:MeshRenderer", "_label":
//    "Cell2/Number:TextMesh",
//    "_collider": "Cell2:BoxCollider", "_index": 2, "_code": 407}
//   {"type": "SelectCell", "_doorsPool": "Doors:DoorsPool"}
//   {"type": "CellContinuous", "_changeCameraView": "Wall/View:ChangeCameraView", "_selectCell":
//   "Wall:SelectCell",
//    "_targetItem": "Items/Key", "_storagePoint": "Wall/Spot:StoragePoint", "_cells":
//    ["Cell1:PostCellsInteraction"],
//    "_openingCorrectCell": [...], "_incorrectCell": [...], "_disableCells": [...]}
//
// CellContinuous's permission rows (lock LockFull, watch, antagonist and return button on, nothing else):
//   construction   returnable none, held item off, cursor off
//   a cell chosen  returnable this, held item on, cursor on
//   back           returnable none, held item on, cursor off

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/ISpawner.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/ContiniousPermissions.h"
#include "game/items/StoragePoint.h"
#include "game/presentation/animation/ChangeCameraView.h"
#include "game/presentation/puzzles/IHintCompleting.h"
#include "game/presentation/puzzles/PostCellDoor.h"
#include "game/presentation/puzzles/PostCellsInteraction.h"

namespace engine {
class ObjectTemplate;
}

namespace MainGame::Items {
class Item;
}
namespace MainGame::Serialization {
class CrossSceneProgress;
}
namespace MainGame::States::GameProgress {
class Plot;
}

namespace MainGame::Puzzles {

class CellsNumbers;
class PostCellsSettings;

// Pairs the chosen cell with a door of the pool and tells when the door's code matches the cell's.
class SelectCell final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SelectCell>& f) { f.Ref("_doorsPool", &SelectCell::_doorsPool); }

    SelectCell() = default;
    SelectCell(const SelectCell& other);
    HUSH_CLONABLE(SelectCell)
    void OnCloned(const engine::CloneMap& map) override;

    engine::Event<PostCellsInteraction&> OnCellSelected;
    engine::Event<> OnLastCellOpened;

    [[nodiscard]] PostCellsInteraction* LastCell() const {
        return _listCellTuple ? _listCellTuple->cell.Get() : nullptr;
    }
    [[nodiscard]] PostCellDoor* LastDoor() const {
        return _listCellTuple ? _listCellTuple->door.Get() : nullptr;
    }
    [[nodiscard]] const std::vector<engine::Ref<PostCellDoor>>& Doors() const { return _doors; }

    // The cell chosen again keeps its door; another cell gives back the earlier door unless it is open,
    // then takes a door from the pool.
    void Select(PostCellsInteraction& cell);
    void DoorSpawned(PostCellDoor& door);
    void DoorClosed(PostCellDoor& door);
    void CodeChanged();
    void TryOpen(PostCellDoor* door);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct CellTuple {
        engine::Ref<PostCellsInteraction> cell;
        engine::Ref<PostCellDoor> door;
    };
    [[nodiscard]] DoorsPool& Pool() const;

    engine::Ref<DoorsPool> _doorsPool;
    std::vector<engine::Ref<PostCellDoor>> _doors;
    std::optional<CellTuple> _listCellTuple;
    engine::Subscription _spawned;
    std::vector<engine::Subscription> _doorSubscriptions;
};

class CellContinuous final : public engine::Behaviour, public IContinuous, public IReturnable {
public:
    static void Describe(engine::Fields<CellContinuous>& f) {
        f.Ref("_changeCameraView", &CellContinuous::_changeCameraView)
            .Ref("_selectCell", &CellContinuous::_selectCell)
            .Asset("_targetItem", &CellContinuous::_targetItem)
            .Ref("_storagePoint", &CellContinuous::_storagePoint)
            .Ref("_cells", &CellContinuous::_cells)
            .Field("_openingCorrectCell", &CellContinuous::_openingCorrectCell)
            .Field("_incorrectCell", &CellContinuous::_incorrectCell)
            .Field("_disableCells", &CellContinuous::_disableCells);
    }

    CellContinuous();
    // The editor data; the record, the services and the runs stay with the original.
    CellContinuous(const CellContinuous& other);
    HUSH_CLONABLE(CellContinuous)
    void OnCloned(const engine::CloneMap& map) override;

    // For the location's narration: a cell's number once recorded, and the wall blocking.
    engine::Event<int> OnCellOpened;
    engine::Event<> OnCellsBlocked;

    // Takes the stored record, or puts a fresh one from the settings into the store.
    void Construct(std::shared_ptr<ISpawner<Items::Item>> itemsSpawner,
                   std::shared_ptr<Serialization::CrossSceneProgress> crossSceneProgress,
                   std::shared_ptr<const PostCellsSettings> postCellsSettings,
                   std::shared_ptr<IHintCompleting> hintsUpdate,
                   std::shared_ptr<States::GameProgress::Plot> plot);

    [[nodiscard]] std::shared_ptr<ContiniousPermissions> Permessions() override {
        return _permissions.Permissions;
    }
    void Interrupt() override;
    // The camera back to the player, then OnExit.
    void Back() override;

    void Select(PostCellsInteraction& cell);
    void CellOpened();
    void StateInitialized();
    void OnStorageEmpty(Items::StoragePoint& storage, Items::Item& item);

    [[nodiscard]] bool CellsDisabled() const { return _cellsDisabled; }
    [[nodiscard]] const std::shared_ptr<CellsNumbers>& Numbers() const { return _cellsNumbers; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MoveToCell(PostCellsInteraction& cell);
    engine::Task<> MoveCamerOut(engine::CancellationToken token);
    void SubscribePlot();
    void SetChosenPermissions();
    void SetBackPermissions();

    engine::Ref<Animations::ChangeCameraView> _changeCameraView;
    engine::Ref<SelectCell> _selectCell;
    std::shared_ptr<const engine::ObjectTemplate> _targetItem;
    engine::Ref<Items::StoragePoint> _storagePoint;
    std::vector<engine::Ref<PostCellsInteraction>> _cells;
    Events::EventList _openingCorrectCell;
    Events::EventList _incorrectCell;
    Events::EventList _disableCells;
    std::shared_ptr<ISpawner<Items::Item>> _itemsSpawner;
    Extensions::Async::AsyncExtensions::Source _continuosToken;
    Extensions::Async::AsyncExtensions::Source _destroyToken;
    Extensions::Async::AsyncExtensions::Source _newDoorToken;
    ContiniousPermissions::Data _permissions;
    std::shared_ptr<Serialization::CrossSceneProgress> _crossSceneProgress;
    std::shared_ptr<const PostCellsSettings> _postCellsSettings;
    std::shared_ptr<IHintCompleting> _hintsUpdate;
    std::shared_ptr<States::GameProgress::Plot> _plot;
    std::shared_ptr<CellsNumbers> _cellsNumbers;
    bool _cellsDisabled = false;
    std::vector<engine::Subscription> _subscriptions;
    engine::Subscription _stateInitialized;
};

}  // namespace MainGame::Puzzles
