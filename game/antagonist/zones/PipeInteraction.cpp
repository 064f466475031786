/*
 * Runs the pipe's interaction: success events, then the control track and the environment track in
 * turn, then the end events. Unless the antagonist was already disabled, it is held in
 * DisabledState meanwhile, then moved to a random teleport point and set to look around. The
 * sequence is a detached task that must check, after each wait, that this component still exists.
 */
#include "game/antagonist/zones/PipeInteraction.h"

#include "engine/core/Exception.h"
#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::Interaction {

using Extensions::Async::AsyncExtensions;

void PipeInteraction::OnCloned(const engine::CloneMap& map) {
    map.Remap(_environmentTrack);
    map.Remap(_controlTrack);
    map.Remap(_pitInteraction);
    // The points and both event lists hold references of their own, so they are remapped one by
    // one like the single fields.
    for (auto& point : _teleportPoints) map.Remap(point);
    engine::CloneValues(_successEvents, map);
    engine::CloneValues(_endAnimationEvents, map);
}

void PipeInteraction::Construct(std::shared_ptr<AntagonistBrain::Antagonist> antagonist) {
    _antagonist = std::move(antagonist);
    InteractableEntity::Construct();
}

void PipeInteraction::SetActive(bool active) {
    SetIsAvailable(active);
}

void PipeInteraction::OnAvailableChange() {
    DisposeInteraction::OnAvailableChange();
    // The pit's object is the opposite of the pipe: active while the pipe is unavailable, inactive
    // while it can be used.
    if (engine::GameObject* pit = _pitInteraction.Get()) pit->SetActive(!IsAvailable());
}

void PipeInteraction::StopAndLock() {
    if (auto* environment = _environmentTrack.Get()) environment->Stop();
    SetIsAvailable(false);
}

void PipeInteraction::OnInteract(Character::Player&) {
    Dispose();
    Extensions::ExtensionUtilities::Invoke(_successEvents);
    _token = AsyncExtensions::Refresh(std::move(_token));
    PlayAnimation(_token->Token()).Forget();
}

void PipeInteraction::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
    DisposeInteraction::OnDestroy();
}

void PipeInteraction::TeleportAntagonist() {
    std::vector<engine::Transform*> points;
    // Destroyed points are dropped before the draw, so the draw is among living ones and cannot
    // land on a null.
    for (const auto& point : _teleportPoints)
        if (engine::Transform* alive = point.Get()) points.push_back(alive);
    // With no point left the antagonist stays where it is; PlayAnimation still sets it to look
    // around.
    if (points.empty()) return;
    // The index relies on the integer Range leaving out its upper bound: three points give 0, 1 or
    // 2.
    const engine::Transform& chosen =
        *points[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())))];
    _antagonist->SetPositionAndRotation(chosen);
}

engine::Task<> PipeInteraction::PlayAnimation(engine::CancellationToken /*token*/) {
    using namespace AntagonistBrain::States;
    if (!_antagonist)
        throw engine::InvalidOperationException("PipeInteraction " + name() + ": Construct was not called");
    // Read once: another part may move the antagonist's state meanwhile; it is set to look around all the
    // same.
    const bool disabling = _antagonist->EnemyState() != EnemyState::Disabled;
    if (disabling) _antagonist->MoveToState<DisabledState>();
    // Taken before the first wait and held locally, so the flag can still be read if the component
    // is destroyed while a track plays. Each check must come before any further use of a field.
    const auto life = Life();
    // A missing track is skipped without a wait; with both missing, the sequence runs straight on
    // to the end events.
    if (auto* control = _controlTrack.Get()) {
        auto play = control->Play();
        co_await play;
        if (!life->alive) co_return;
    }
    if (auto* environment = _environmentTrack.Get()) {
        auto play = environment->Play();
        co_await play;
        if (!life->alive) co_return;
    }
    // An antagonist that was already disabled when the sequence began is neither moved nor woken;
    // whatever disabled it keeps its hold.
    if (disabling) {
        TeleportAntagonist();
        _antagonist->MoveToState<LookAroundState>();
    }
    Extensions::ExtensionUtilities::Invoke(_endAnimationEvents);
}

}  // namespace MainGame::Interaction
