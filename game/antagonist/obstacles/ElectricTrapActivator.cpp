/*
 * Runs the traps from laying to removal. Tick checks the state, the pause and the distance, then
 * CreateTrap adds an entry whose key also names its touch subscription. A touch goes through Touch
 * into the TouchAnimation coroutine, which takes things from the player, waits and gives them
 * back. The shared token source ties these together: a new touch, a death, DestroyAllTraps and
 * Dispose all cancel through it, and a cancelled coroutine restores nothing, so whoever cancels
 * decides what happens to the player.
 */
#include "game/antagonist/obstacles/ElectricTrapActivator.h"

#include <limits>
#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/KillPlayer.h"
#include "game/antagonist/obstacles/ElectricTrap.h"
#include "game/antagonist/obstacles/ElectricTrapFactory.h"
#include "game/antagonist/obstacles/PlayerWallsRepel.h"
#include "game/game_state/GameState.h"
#include "game/game_state/IVisualizationService.h"
#include "game/player/CameraShake.h"
#include "game/player/PlayerBody.h"

namespace MainGame::Traps {

using AntagonistBrain::States::EnemyState;
using Extensions::Async::AsyncExtensions;

namespace {
// Delay before a trap pushed out by the limit is destroyed; its emission is switched off first, so
// it lingers without making new sparks.
constexpr float kPushedOutLifetime = 2;
constexpr float kDrunkIn = 1;
constexpr float kDrunkOut = 2.5f;
}  // namespace

ElectricTrapSubscription::ElectricTrapSubscription(ElectricTrap& trap, std::function<void()> callback)
    : _subscription(trap.OnTouched.Connect(std::move(callback))) {}

ElectricTrapActivator::ElectricTrapActivator(std::shared_ptr<ElectricTrapFactory> factory,
                                             std::shared_ptr<GameState> gameState,
                                             std::shared_ptr<AntagonistBrain::Antagonist> antagonist,
                                             std::shared_ptr<Character::PlayerBody> playerBody,
                                             std::shared_ptr<PlayerWallsRepel> wallsRepel,
                                             std::shared_ptr<Character::CameraShake> cameraShake,
                                             std::shared_ptr<KillPlayer> killPlayer,
                                             std::shared_ptr<UI::IVisualizationService> visualizationService)
    : _factory(std::move(factory)),
      _gameState(std::move(gameState)),
      _antagonist(std::move(antagonist)),
      _playerBody(std::move(playerBody)),
      _wallsRepel(std::move(wallsRepel)),
      _cameraShake(std::move(cameraShake)),
      _killPlayer(std::move(killPlayer)),
      _visualizationService(std::move(visualizationService)) {
    _nextSpawnTime = _gameState->GetElectricTrapRandomSpawnTime();
    _onDeath = _killPlayer->OnDeath.Connect([this](DeathType type) { PlayerKilled(type); });
}

ElectricTrapActivator::~ElectricTrapActivator() {
    Dispose();
}

std::vector<ElectricTrap*> ElectricTrapActivator::Traps() const {
    std::vector<ElectricTrap*> traps;
    for (const Entry& entry : _traps) traps.push_back(entry.trap.Get());
    return traps;
}

void ElectricTrapActivator::Tick() {
    if (!_isActive) return;
    const EnemyState state = _antagonist->EnemyState();
    if (state != EnemyState::MoveToPoint && state != EnemyState::Chase) return;
    const float now = engine::Time::time();
    if (!CanSpawn(now)) return;
    // The clock first: a trap that cannot be made (bad content) is tried again after the next pause, not on
    // every frame.
    _lastSpawnTime = now;
    _nextSpawnTime = _gameState->GetElectricTrapRandomSpawnTime();
    CreateTrap();
}

bool ElectricTrapActivator::CanSpawn(float now) const {
    // The comparison is strict: with the last trap at 100 and a pause of 20, time 120 is still
    // refused and anything later passes.
    if (!(_nextSpawnTime < now - _lastSpawnTime)) return false;
    const engine::Vector3 position = _antagonist->Position();
    float nearest = std::numeric_limits<float>::infinity();
    bool any = false;
    for (const Entry& entry : _traps) {
        const ElectricTrap* trap = entry.trap.Get();
        if (!trap) continue;  // destroyed elsewhere: no longer on the floor
        any = true;
        const float distance = engine::Vector::Distance(trap->transform().position(), position);
        if (distance < nearest) nearest = distance;
    }
    // The nearest trap decides: with traps 3 and 7 away and a minimum of 5, the 3 refuses. A
    // distance equal to the minimum refuses too.
    return !any || nearest > _gameState->MinDistanceBetweenTraps();
}

void ElectricTrapActivator::CreateTrap() {
    // Room is made before the new trap exists: with a limit of 3 and 3 entries, the oldest leaves
    // and the list returns to 3. Entries whose trap was destroyed elsewhere count towards the size
    // as well. The empty test keeps front() valid when the limit is zero or less.
    if (!_traps.empty() && static_cast<int>(_traps.size()) >= _gameState->MaxElectricTraps()) {
        Entry oldest = std::move(_traps.front());
        _traps.erase(_traps.begin());
        // Unsubscribed before the delayed destruction, so a trap that is on its way out cannot
        // start a shock.
        _subscriptions.Unsubscribe(oldest.key);
        if (ElectricTrap* trap = oldest.trap.Get(); trap && !trap->Destroyed()) {
            trap->SetActive(false);
            engine::Destroy(trap->gameObject(), kPushedOutLifetime);
        }
    }
    // Create throws on bad content, before a key is used up or an entry added.
    ElectricTrap& trap = _factory->Create();
    engine::Ref<ElectricTrap> ref(&trap);
    std::string key = std::to_string(_nextKey++);
    // The callback holds its own copies of the reference and the key, which leaves the local key
    // free to be moved into the entry below.
    _subscriptions.Add(
        key, std::make_shared<ElectricTrapSubscription>(trap, [this, ref, key] { Touch(ref, key); }));
    _traps.push_back({ref, std::move(key)});
    trap.SetActive(true);
}

void ElectricTrapActivator::Touch(const engine::Ref<ElectricTrap>& trap, const std::string& key) {
    _subscriptions.Unsubscribe(key);  // a trap shocks once
    // Cancels a shock still running, so that its coroutine leaves before its restoring steps and
    // cannot end the new shock early.
    _token = AsyncExtensions::Refresh(_token);
    _isShocking = true;
    TouchAnimation(trap, _token->Token()).Forget();
}

// The trap is held as a Ref and read again after each wait, because it may be destroyed while the
// shock runs; the player's part of the shock goes on without it.
engine::Task<> ElectricTrapActivator::TouchAnimation(engine::Ref<ElectricTrap> trap,
                                                     engine::CancellationToken token) {
    // A cancelled shock touches nothing of this: the activator may be gone by then.
    _wallsRepel->SetActive(false);
    _playerBody->SetElectricTrap(true);
    if (ElectricTrap* live = trap.Get()) {
        live->SetActive(false);
        live->InvokeStartEvents();
    }
    if (_cameraShake) _cameraShake->TweenDrunk(1, kDrunkIn);
    _visualizationService->PlayVignetteAnimation();
    try {
        if (_cameraShake) {
            auto shock = _cameraShake->ElectricShockAnimation(token);
            co_await shock;
        }
        // Covers a camera animation that returns normally although the token was cancelled
        // meanwhile; the catch below handles the one that throws.
        if (token.IsCancellationRequested()) co_return;
        if (ElectricTrap* live = trap.Get()) live->InvokeEndEvents();
        co_await engine::Delay(_gameState->ElectricTrapStunDuration(), token);
    } catch (const engine::OperationCanceledException&) {
        // Leaves the walls, the player and the vignette as they are: a newer shock may be using
        // them, or ResetPlayer restores them.
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    _visualizationService->StopVignetteAnimation();
    if (_cameraShake) _cameraShake->TweenDrunk(0, kDrunkOut);
    _playerBody->SetElectricTrap(false);
    _wallsRepel->SetActive(true);
    _isShocking = false;
    // The entry goes before the object does, so the list keeps no null for it. Its subscription
    // was already removed in Touch.
    if (ElectricTrap* live = trap.Get(); live && !live->Destroyed()) {
        std::erase_if(_traps, [live](const Entry& entry) { return entry.trap.Get() == live; });
        engine::Destroy(live->gameObject());
    }
}

// Cancels first, so the coroutine cannot carry on after the reset. The reset runs even when no
// shock was in progress, and the traps stay on the floor.
void ElectricTrapActivator::PlayerKilled(DeathType /*deathType*/) {
    AsyncExtensions::TryCancel(_token);
    ResetPlayer();
}

void ElectricTrapActivator::ResetPlayer() {
    _isShocking = false;
    _playerBody->SetElectricTrap(false);
    _wallsRepel->SetActive(true);
    // Sets the sway to zero directly, where a shock that runs its course fades it over kDrunkOut.
    if (_cameraShake) _cameraShake->SetDrunk(0);
    _visualizationService->StopVignetteAnimation();
}

void ElectricTrapActivator::DestroyAllTraps() {
    for (const Entry& entry : _traps) {
        // Done before the null check, since an entry can outlive its trap and its subscription
        // must go as well.
        _subscriptions.Unsubscribe(entry.key);
        if (ElectricTrap* trap = entry.trap.Get()) engine::Destroy(trap->gameObject());
    }
    _traps.clear();
    AsyncExtensions::TryCancel(_token);
    // The shock's own end will not come now: give back what it took, as a death does.
    if (_isShocking) ResetPlayer();
}

// Reached from the destructor as well as by a direct call, so the flag makes a second call do
// nothing. Cancelling keeps a waiting shock from using this object after it is gone. The traps
// themselves are left in the scene.
void ElectricTrapActivator::Dispose() {
    if (_disposed) return;
    _disposed = true;
    AsyncExtensions::CancelAndDispose(_token);
    _token.reset();
    _subscriptions.UnsubscribeAll();
    _onDeath.Reset();
}

}  // namespace MainGame::Traps
