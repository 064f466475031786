/*
 * Runs one use of the object as a coroutine that OnInteract starts and does not wait for. The run
 * tells its listeners, plays the cutscene or the animation, and goes on only when that play
 * returns. Back and Interrupt never end the run themselves: they act on the animation, and the
 * pending await brings the run to its end events.
 */
#include "game/presentation/interactions/AnimatableInteraction.h"

#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "game/core/ExtensionUtilities.h"
// The cutscene player's injection method needs its parameter types complete.
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/HidePlayer.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;

AnimatableInteraction::AnimatableInteraction(const AnimatableInteraction& other)
    : EnvironmentInteraction(other),
      _isCutscenePlayer(other._isCutscenePlayer),
      _cutScenePlayer(other._cutScenePlayer),
      _animation(other._animation),
      _startInteraction(other._startInteraction),
      _endInteraction(other._endInteraction),
      _invalidInteraction(other._invalidInteraction) {}

// The copied references still name the original's objects; the map switches them to their copies.
void AnimatableInteraction::OnCloned(const engine::CloneMap& map) {
    map.Remap(_cutScenePlayer);
    map.Remap(_animation);
    engine::CloneValues(_startInteraction, map);
    engine::CloneValues(_endInteraction, map);
    engine::CloneValues(_invalidInteraction, map);
}

void AnimatableInteraction::Construct() {
    InteractableEntity::Construct();
    _permissions.ChangeData(PlayerLock::LockFull, this, nullptr, nullptr, true, true, false, false, false,
                            /*canMoveCamera*/ false, /*canInteractItem*/ false, /*stopPhrase*/ false,
                            /*canPause*/ false, /*showCursor*/ true, /*showReturnButton*/ true);
}

void AnimatableInteraction::OnInteract(Character::Player& /*actor*/) {
    PlayAnimation().Forget();
}

engine::Task<> AnimatableInteraction::PlayAnimation() {
    if (!_cutScenePlayer && !_animation)
        throw engine::InvalidOperationException("AnimatableInteraction \"" + name() +
                                                "\" has neither _cutScenePlayer nor _animation");
    // Held in the coroutine so that it can still be read once the component is gone. Listeners,
    // events and the awaited play may all destroy this object, hence the checks before members are
    // used again.
    const auto life = Life();
    OnEnter.Invoke();
    if (!life->alive) co_return;
    ExtensionUtilities::Invoke(_startInteraction);
    if (!life->alive) co_return;
    // The references decide, not _isCutscenePlayer: with both set and the flag false, the cutscene
    // still plays.
    if (auto* cutscene = _cutScenePlayer.Get()) {
        auto play = cutscene->Play();
        co_await play;
    } else if (auto* animation = _animation.Get()) {
        auto play = animation->Play();
        co_await play;
    }
    if (!life->alive) co_return;
    ExtensionUtilities::Invoke(_endInteraction);
    OnExit.Invoke();
}

void AnimatableInteraction::Back() {
    if (auto* animation = _animation.Get()) animation->Stop();
}

// Listeners hear of the interruption after the animation was told to stop. With only a cutscene
// set, nothing is stopped and just the event is raised.
void AnimatableInteraction::Interrupt() {
    if (auto* animation = _animation.Get()) animation->Stop();
    OnInterrupted.Invoke();
}

}  // namespace MainGame::Interaction
