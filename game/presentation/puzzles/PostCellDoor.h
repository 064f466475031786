#pragma once
// The pooled door laid over a chosen post-office cell, with its code lock, its hinge and its sounds. A door
// goes: pooled (inactive) -> on a cell (dials at 0, lock free) -> open (Locked, lock locked, its collider on,
// the cell's off) -> closing (lock free, dials at 0) -> released (OnReleased; back in the pool, Drop()).
// An open door ignores SetPosition, so the next cell takes another door from the pool.
//
//   {"type": "PostCellDoor", "_collider": "Door:BoxCollider", "_transform": "Door:CellDoorTransform",
//    "_lock": "Door/Lock:CodeLock", "_label": "Door/Label:TextMesh", "_openTime": 1.5}
//   {"type": "CellDoorTransform", "_openingAngle": 100, "_openingDuration": 0.5, "_closingDuration": 0.5}
//   {"type": "DoorsPool", "_prefab": "Puzzles/CellDoor"}
//   {"type": "CellSound", "_codeLock": "Door/Lock:CodeLock", "_doorTransform": "Door:CellDoorTransform",
//    "_audioSource": "Door:AudioSource", "_changeCodeSounds": ["Sounds/Click"], "_openingSound":
//    "Sounds/Open",
//    "_closingSound": "Sounds/Close"}

#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/Subscriptions.h"
#include "game/core/movement/PathMovement.h"
#include "game/core/spawn/SimplePooler.h"
#include "game/presentation/puzzles/CodeLock.h"
#include "game/presentation/puzzles/PostCellsInteraction.h"

namespace engine {
class ObjectTemplate;
}

namespace MainGame::Puzzles {

// The door's hinge: swings about its forward axis from the rotation it was placed with, and back.
class CellDoorTransform final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CellDoorTransform>& f) {
        f.Field("_openingAngle", &CellDoorTransform::_openingAngle)
            .Field("_openingDuration", &CellDoorTransform::_openingDuration)
            .Field("_closingDuration", &CellDoorTransform::_closingDuration);
    }

    CellDoorTransform() = default;
    CellDoorTransform(const CellDoorTransform& other);
    HUSH_CLONABLE(CellDoorTransform)

    engine::Event<> OnOpening;
    engine::Event<> OnClosing;

    // The cell's world pose, its rotation kept as the closed one.
    void SetPosition(const engine::Transform& cell);
    // Each ends at once on a cancelled token; a cancellation meanwhile leaves the door where it is.
    engine::Task<> Open(engine::CancellationToken token);
    engine::Task<> Close(engine::CancellationToken token);

    void SetTiming(float openingAngle, float openingDuration, float closingDuration);

private:
    engine::Task<> Turn(const engine::Quaternion& rotation, float duration, engine::CancellationToken token);

    float _openingAngle = 90;
    float _openingDuration = 0.5f;
    float _closingDuration = 0.5f;
    std::shared_ptr<Presentation::PathMovement> _movement = std::make_shared<Presentation::PathMovement>();
    engine::Quaternion _rotation{1, 0, 0, 0};
};

class PostCellDoor final : public engine::Behaviour, public ICodeLock {
public:
    static void Describe(engine::Fields<PostCellDoor>& f) {
        f.Ref("_collider", &PostCellDoor::_collider)
            .Ref("_transform", &PostCellDoor::_transform)
            .Ref("_lock", &PostCellDoor::_lock)
            .Ref("_label", &PostCellDoor::_label)
            .Field("_openTime", &PostCellDoor::_openTime);
    }

    PostCellDoor() = default;
    // The editor data; the cell it covers and the listeners stay with the original.
    PostCellDoor(const PostCellDoor& other);
    HUSH_CLONABLE(PostCellDoor)
    void OnCloned(const engine::CloneMap& map) override;

    engine::Event<PostCellDoor&> OnReleased;

    [[nodiscard]] int Code() const override;
    [[nodiscard]] PostCellsInteraction* CurrentCell() const { return _currentCell.Get(); }
    // True while the door is open or opening.
    [[nodiscard]] bool Locked() const { return _locked; }
    [[nodiscard]] CodeLock* Lock() const { return _lock.Get(); }
    [[nodiscard]] CellDoorTransform* DoorTransform() const { return _transform.Get(); }
    [[nodiscard]] engine::TextMesh* Label() const { return _label.Get(); }

    // Covers `cell` with dials at 0, showing the cell it covered before; nothing while Locked.
    void SetPosition(PostCellsInteraction& cell);
    // Back to no cell, the covered one shown and usable again.
    void Drop();
    engine::Task<> Open(engine::CancellationToken token);
    // Raises OnReleased when the token was not cancelled by the end.
    engine::Task<> Close(engine::CancellationToken token);
    // Open, `_openTime` seconds, close on `destroyToken`; a failed or cancelled opening or wait still
    // closes the door on `destroyToken`.
    engine::Task<> AnimateDoor(engine::CancellationToken token, engine::CancellationToken destroyToken);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> OpenAndWait(engine::CancellationToken token);

    engine::Ref<engine::Collider> _collider;
    engine::Ref<CellDoorTransform> _transform;
    engine::Ref<CodeLock> _lock;
    engine::Ref<engine::TextMesh> _label;
    float _openTime = 1;
    Events::Subscriptions _subscriptions;
    engine::Ref<PostCellsInteraction> _currentCell;
    bool _locked = false;
};

// The doors, reused: a returned door is dropped and deactivated, a reused one activated.
class DoorsPool final : public engine::Behaviour, public Spawn::IPool<PostCellDoor> {
public:
    static void Describe(engine::Fields<DoorsPool>& f) { f.Asset("_prefab", &DoorsPool::_prefab); }

    DoorsPool() = default;
    DoorsPool(const DoorsPool& other);
    HUSH_CLONABLE(DoorsPool)

    PostCellDoor& Get() override;
    // A door already returned is ignored.
    void Return(PostCellDoor* door) override;

    void SetPrefab(std::shared_ptr<const engine::ObjectTemplate> prefab) { _prefab = std::move(prefab); }

protected:
    // Throws ArgumentNullException "Pooling objects cannot be null" without a template.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const engine::ObjectTemplate> _prefab;
    std::unique_ptr<Spawn::SimplePooler<PostCellDoor>> _pool;
    std::vector<engine::Subscription> _listening;
};

// A click per dial step, the door's opening and closing sounds.
class CellSound final : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    static void Describe(engine::Fields<CellSound>& f) {
        f.Ref("_codeLock", &CellSound::_codeLock)
            .Ref("_doorTransform", &CellSound::_doorTransform)
            .Ref("_audioSource", &CellSound::_audioSource)
            .Asset("_changeCodeSounds", &CellSound::_changeCodeSounds)
            .Asset("_openingSound", &CellSound::_openingSound)
            .Asset("_closingSound", &CellSound::_closingSound);
    }

    CellSound() = default;
    CellSound(const CellSound& other);
    HUSH_CLONABLE(CellSound)
    void OnCloned(const engine::CloneMap& map) override;

    void RollSound();
    void OpeningSound();
    void ClosingSound();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayOneShot(const Clip& clip);

    engine::Ref<CodeLock> _codeLock;
    engine::Ref<CellDoorTransform> _doorTransform;
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<Clip> _changeCodeSounds;
    Clip _openingSound;
    Clip _closingSound;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::Puzzles
