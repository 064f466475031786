/*
 * Ties lists of designer events to the start and end of something else. The three listeners share
 * one pattern: they connect to their target when enabled, disconnect when disabled, and connect
 * nothing when the target is absent. The handlers test _isAvailable when the event arrives, not
 * when connecting, so a change of the flag takes effect at once.
 */
#include "game/presentation/interactions/InteractionListeners.h"

#include "engine/content/FieldReaders.h"
#include "game/core/ExtensionUtilities.h"
// The cutscene player's injection method needs its parameter types complete.
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/HidePlayer.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;

// ---- AnimationListener

AnimationListener::AnimationListener(const AnimationListener& other)
    : engine::Behaviour(other),
      _animation(other._animation),
      _isAvailable(other._isAvailable),
      _startAnimation(other._startAnimation),
      _endAnimation(other._endAnimation) {}

// Has to happen before OnEnable, which looks the target up once: changing _animation later would
// not move the connections.
void AnimationListener::OnCloned(const engine::CloneMap& map) {
    map.Remap(_animation);
    engine::CloneValues(_startAnimation, map);
    engine::CloneValues(_endAnimation, map);
}

void AnimationListener::OnEnable() {
    Animations::BaseAnimation* animation = _animation.Get();
    if (!animation) return;
    _start = animation->OnStart.Connect([this] {
        if (_isAvailable) ExtensionUtilities::Invoke(_startAnimation);
    });
    // Start and end are tested separately. A listener switched off halfway through an animation
    // has run its start events but does not run its end events.
    _end = animation->OnEnd.Connect([this] {
        if (_isAvailable) ExtensionUtilities::Invoke(_endAnimation);
    });
}

void AnimationListener::OnDisable() {
    _start.Reset();
    _end.Reset();
}

// ---- ContinuousListener

ContinuousListener::ContinuousListener(const ContinuousListener& other)
    : engine::Behaviour(other),
      _continuous(other._continuous),
      _isAvailable(other._isAvailable),
      _startAnimation(other._startAnimation),
      _endAnimation(other._endAnimation) {}

void ContinuousListener::OnCloned(const engine::CloneMap& map) {
    map.Remap(_continuous);
    engine::CloneValues(_startAnimation, map);
    engine::CloneValues(_endAnimation, map);
}

void ContinuousListener::OnEnable() {
    IContinuous* continuous = _continuous.Get();
    if (!continuous) return;
    // An AnimatableInteraction raises OnEnter before its own start events and OnExit after its own
    // end events, so these lists run outside of its lists.
    _start = continuous->OnEnter.Connect([this] {
        if (_isAvailable) ExtensionUtilities::Invoke(_startAnimation);
    });
    _end = continuous->OnExit.Connect([this] {
        if (_isAvailable) ExtensionUtilities::Invoke(_endAnimation);
    });
}

void ContinuousListener::OnDisable() {
    _start.Reset();
    _end.Reset();
}

// ---- CutsceneEvents

CutsceneEvents::CutsceneEvents(const CutsceneEvents& other)
    : engine::Behaviour(other),
      _cutscene(other._cutscene),
      _initEvents(other._initEvents),
      _startAnimation(other._startAnimation),
      _endAnimation(other._endAnimation),
      _isAvailable(other._isAvailable) {}

// The copy constructor also copies _isAvailable, so a clone of an initialized component reacts
// without an Initialize of its own.
void CutsceneEvents::OnCloned(const engine::CloneMap& map) {
    map.Remap(_cutscene);
    engine::CloneValues(_initEvents, map);
    engine::CloneValues(_startAnimation, map);
    engine::CloneValues(_endAnimation, map);
}

void CutsceneEvents::Initialize() {
    ExtensionUtilities::Invoke(_initEvents);
    // Set last, so a cutscene that starts while the init events run does not yet trigger the start
    // events. A second call runs the init events again.
    _isAvailable = true;
}

// Connects even before Initialize, which then only has to set the flag. If that happens in the
// middle of a cutscene, only the end events run for it.
void CutsceneEvents::OnEnable() {
    Cutscenes::CutScenePlayer* cutscene = _cutscene.Get();
    if (!cutscene) return;
    _enter = cutscene->OnEnter.Connect([this] {
        if (_isAvailable) ExtensionUtilities::Invoke(_startAnimation);
    });
    _exit = cutscene->OnExit.Connect([this] {
        if (_isAvailable) ExtensionUtilities::Invoke(_endAnimation);
    });
}

// The flag is left alone, so a component enabled again needs no new Initialize.
void CutsceneEvents::OnDisable() {
    _enter.Reset();
    _exit.Reset();
}

}  // namespace MainGame::Interaction
