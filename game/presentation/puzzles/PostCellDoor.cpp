/*
 * Takes a door through one use: laid over a cell, swung open, held, shut and handed back.
 * PostCellDoor keeps the state and switches lock, colliders and renderers, while CellDoorTransform
 * does the turning and raises the events that CellSound plays clips for. DoorsPool lends the doors
 * and drops and deactivates each one its pool reports as returned. A door that has begun to open
 * stays Locked through its closing, and only Drop clears that, so whoever hears OnReleased has to
 * return the door before it can cover another cell.
 */
#include "game/presentation/puzzles/PostCellDoor.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/async/Wait.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Exception.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace MainGame::Puzzles {

// ---- CellDoorTransform

CellDoorTransform::CellDoorTransform(const CellDoorTransform& other)
    : engine::Behaviour(other),
      _openingAngle(other._openingAngle),
      _openingDuration(other._openingDuration),
      _closingDuration(other._closingDuration) {}

// Durations are handed to Turn when a swing starts, so a change made here during a swing applies
// from the next one.
void CellDoorTransform::SetTiming(float openingAngle, float openingDuration, float closingDuration) {
    _openingAngle = openingAngle;
    _openingDuration = openingDuration;
    _closingDuration = closingDuration;
}

// The rotation is stored apart from the transform because Open turns the transform away from it,
// and Close needs the original to return to.
void CellDoorTransform::SetPosition(const engine::Transform& cell) {
    transform().SetPositionAndRotation(cell.position(), cell.rotation());
    _rotation = cell.rotation();
}

engine::Task<> CellDoorTransform::Open(engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    // A listener of OnOpening may destroy this door, so the life flag is taken first and tested
    // before a member is read again.
    const auto life = Life();
    OnOpening.Invoke();
    if (!life->alive) co_return;
    // The angle is added to the current rotation, not to the stored closed one, so Open expects a
    // shut door: with 90, a door at 0 goes to 90. Multiplying on the right turns it about its own
    // z axis, whichever way the cell faces.
    const engine::Quaternion rotation =
        transform().rotation() * engine::Rotation::AngleAxis(_openingAngle, engine::Vector3(0, 0, 1));
    co_await Turn(rotation, _openingDuration, token);
}

engine::Task<> CellDoorTransform::Close(engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    const auto life = Life();
    OnClosing.Invoke();
    if (!life->alive) co_return;
    // The target is absolute, so a door stopped halfway through opening still ends exactly at its
    // closed pose.
    co_await Turn(_rotation, _closingDuration, token);
}

engine::Task<> CellDoorTransform::Turn(const engine::Quaternion& rotation, float duration,
                                       engine::CancellationToken token) {
    // The mover is shared with the wait, so the door's destruction meanwhile leaves it valid.
    const std::shared_ptr<Presentation::PathMovement> movement = _movement;
    // The path has a single point at the current position, so only the rotation changes.
    const Presentation::PathMovement::Points points{Presentation::PathMovement::Point(
        transform().position(), rotation, /*isLocal*/ false, duration, engine::Ease::Unset)};
    // The callback holds its own pointer to the mover and never touches the door, and the handle
    // stays in this frame for as long as the move is awaited.
    auto stop = token.Register([movement] { movement->Stop(); });
    co_await movement->Move(transform(), points);
}

// ---- PostCellDoor

PostCellDoor::PostCellDoor(const PostCellDoor& other)
    : engine::Behaviour(other),
      ICodeLock(),
      _collider(other._collider),
      _transform(other._transform),
      _lock(other._lock),
      _label(other._label),
      _openTime(other._openTime) {}

// The copy constructor takes over the original's references; remapping points them at the clone's
// own collider, hinge, lock and label.
void PostCellDoor::OnCloned(const engine::CloneMap& map) {
    map.Remap(_collider);
    map.Remap(_transform);
    map.Remap(_lock);
    map.Remap(_label);
}

// A door with no lock reads as 0, the same value as a lock whose code is 0.
int PostCellDoor::Code() const {
    const CodeLock* codeLock = _lock.Get();
    return codeLock ? codeLock->GetCode() : 0;
}

// Passes the lock's changes on as the door's own OnCodeChanged, so listeners need not know the
// lock. The callback captures this, hence the unsubscribing in OnDisable.
void PostCellDoor::OnEnable() {
    if (auto* codeLock = _lock.Get())
        _subscriptions.Add(
            std::make_shared<CodeLockSubscription>(*codeLock, [this] { OnCodeChanged.Invoke(); }));
}

void PostCellDoor::OnDisable() {
    _subscriptions.UnsubscribeAll();
}

void PostCellDoor::SetPosition(PostCellsInteraction& cell) {
    if (_locked) return;
    // The old cell is shown before the new one is hidden, so passing the same cell twice still
    // leaves it hidden. Its collider needs no restoring: only Open turns that off, and an opened
    // door has already returned above.
    if (auto* previous = _currentCell.Get()) {
        previous->SetIsAvailable(true);
        previous->SetActiveRenderer(true);
    }
    if (auto* codeLock = _lock.Get()) {
        codeLock->DropDial();
        codeLock->SetLocked(false);
    }
    // A shut door leaves collision to the cell. Open swaps the two colliders and Drop swaps them
    // back.
    if (auto* collider = _collider.Get()) collider->SetEnabled(false);
    _currentCell = &cell;
    cell.SetActiveRenderer(false);
    if (auto* hinge = _transform.Get()) hinge->SetPosition(cell.transform());
    // The cell's own label was hidden together with its front, so the door shows the number in its
    // place.
    if (auto* label = _label.Get()) label->SetText(std::to_string(cell.Index()));
}

// Does not turn the hinge back; the next SetPosition sets the whole pose anyway.
void PostCellDoor::Drop() {
    if (auto* codeLock = _lock.Get()) codeLock->DropDial();
    if (auto* cell = _currentCell.Get()) {
        cell->SetActiveCollider(true);
        cell->SetActiveRenderer(true);
    }
    _currentCell = nullptr;
    if (auto* collider = _collider.Get()) collider->SetEnabled(false);
    _locked = false;
}

engine::Task<> PostCellDoor::Open(engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    if (auto* cell = _currentCell.Get()) cell->SetActiveCollider(false);
    if (auto* collider = _collider.Get()) collider->SetEnabled(true);
    // Set before the first suspension, so a SetPosition that arrives during the swing is already
    // refused.
    _locked = true;
    if (auto* codeLock = _lock.Get()) codeLock->SetLocked(true);
    if (auto* hinge = _transform.Get()) co_await hinge->Open(token);
}

engine::Task<> PostCellDoor::Close(engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    const auto life = Life();
    if (auto* codeLock = _lock.Get()) {
        codeLock->SetLocked(false);
        codeLock->DropDial();
    }
    if (auto* hinge = _transform.Get()) co_await hinge->Close(token);
    // A cancelled closing raises no OnReleased, and the door then stays Locked until something
    // else drops it.
    if (!life->alive || token.IsCancellationRequested()) co_return;
    OnReleased.Invoke(*this);
}

engine::Task<> PostCellDoor::OpenAndWait(engine::CancellationToken token) {
    const auto life = Life();
    co_await Open(token);
    if (!life->alive) co_return;
    // Seconds become whole milliseconds, so 1.5 waits 1500 and any fraction of a millisecond is
    // cut off.
    co_await engine::DelayMs(static_cast<int>(_openTime * 1000), token);
}

// Cancelling the first token only cuts the opening or the wait short and brings the closing
// forward; the second one governs the closing itself.
engine::Task<> PostCellDoor::AnimateDoor(engine::CancellationToken token,
                                         engine::CancellationToken destroyToken) {
    const auto life = Life();
    bool failed = false;
    try {
        co_await OpenAndWait(token);
        if (!life->alive) co_return;
        co_await Close(destroyToken);
    } catch (const std::exception&) {
        // C++ forbids co_await inside a catch handler, so the failure is noted here and the
        // closing runs after the block. If destroyToken is what was cancelled, that second Close
        // returns at once.
        failed = true;
    }
    // The door shuts even when its opening or its wait was cancelled.
    if (failed && life->alive) co_await Close(destroyToken);
}

// ---- DoorsPool

DoorsPool::DoorsPool(const DoorsPool& other) : engine::Behaviour(other), _prefab(other._prefab) {}

void DoorsPool::Awake() {
    _pool = std::make_unique<Spawn::SimplePooler<PostCellDoor>>(
        _prefab, std::make_shared<Spawn::SimpleFactory<PostCellDoor>>());
}

void DoorsPool::OnEnable() {
    if (!_pool) return;
    // The door is activated before the event is passed on, so listeners receive an active one.
    _listening.push_back(_pool->OnGet.Connect([this](PostCellDoor& door) {
        door.gameObject().SetActive(true);
        OnGet.Invoke(door);
    }));
    _listening.push_back(_pool->OnSpawn.Connect([this](PostCellDoor& door) { OnSpawn.Invoke(door); }));
    // Drop runs while the door is still active, and listeners hear of the return last, when the
    // cell is already restored.
    _listening.push_back(_pool->OnReturn.Connect([this](PostCellDoor& door) {
        door.Drop();
        door.gameObject().SetActive(false);
        OnReturn.Invoke(door);
    }));
}

void DoorsPool::OnDisable() {
    _listening.clear();
    if (_pool) _pool->ReturnAll();
}

// The pool is created in Awake, so asking earlier throws, whereas Return without a pool does
// nothing.
PostCellDoor& DoorsPool::Get() {
    if (!_pool) throw engine::InvalidOperationException("DoorsPool \"" + name() + "\" has not woken");
    return _pool->Get();
}

void DoorsPool::Return(PostCellDoor* door) {
    if (_pool) _pool->Return(door);
}

// ---- CellSound

CellSound::CellSound(const CellSound& other)
    : engine::Behaviour(other),
      _codeLock(other._codeLock),
      _doorTransform(other._doorTransform),
      _audioSource(other._audioSource),
      _changeCodeSounds(other._changeCodeSounds),
      _openingSound(other._openingSound),
      _closingSound(other._closingSound) {}

void CellSound::OnCloned(const engine::CloneMap& map) {
    map.Remap(_codeLock);
    map.Remap(_doorTransform);
    map.Remap(_audioSource);
}

void CellSound::OnEnable() {
    if (auto* codeLock = _codeLock.Get())
        _subscriptions.push_back(codeLock->OnCodeChanged.Connect([this] { RollSound(); }));
    if (auto* hinge = _doorTransform.Get()) {
        _subscriptions.push_back(hinge->OnOpening.Connect([this] { OpeningSound(); }));
        _subscriptions.push_back(hinge->OnClosing.Connect([this] { ClosingSound(); }));
    }
}

void CellSound::OnDisable() {
    _subscriptions.clear();
}

// A missing source or an unset clip means silence, so every sound is optional.
void CellSound::PlayOneShot(const Clip& clip) {
    if (auto* source = _audioSource.Get(); source && clip) source->PlayOneShot(clip);
}

void CellSound::RollSound() {
    if (_changeCodeSounds.empty()) return;
    // The result is used directly as an index, which relies on the integer upper bound being
    // exclusive: three clips give 0, 1 or 2. An empty list has no valid index, hence the return
    // above.
    const int index = engine::Random::Range(0, static_cast<int>(_changeCodeSounds.size()));
    PlayOneShot(_changeCodeSounds[static_cast<std::size_t>(index)]);
}

void CellSound::OpeningSound() {
    PlayOneShot(_openingSound);
}

void CellSound::ClosingSound() {
    PlayOneShot(_closingSound);
}

}  // namespace MainGame::Puzzles
