#pragma once
// Listeners that run designer events when an animation, a continuous interaction or a cutscene starts and
// ends. The first two can be switched off (SetActive(false)): they keep their subscriptions but run nothing.
// CutsceneEvents runs nothing until Initialize() (called by an event of the scene) has run its init events.
//
//   {"type": "AnimationListener", "_animation": "Lever:AnimatorExtension", "_isAvailable": true,
//    "_startAnimation": [...], "_endAnimation": [...]}
//   {"type": "ContinuousListener", "_continuous": "Desk:ViewInteraction", ...the same lists}
//   {"type": "CutsceneEvents", "_cutscene": "Intro:CutScenePlayer", "_initEvents": [...],
//    "_startAnimation": [...], "_endAnimation": [...]}

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/IActivatable.h"
#include "game/core/animation/BaseAnimation.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/ContiniousPermissions.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"

namespace MainGame::Interaction {

class AnimationListener final : public engine::Behaviour, public IActivatable {
public:
    static void Describe(engine::Fields<AnimationListener>& f) {
        f.Ref("_animation", &AnimationListener::_animation)
            .Field("_isAvailable", &AnimationListener::_isAvailable)
            .Field("_startAnimation", &AnimationListener::_startAnimation)
            .Field("_endAnimation", &AnimationListener::_endAnimation);
    }

    AnimationListener() = default;
    AnimationListener(const AnimationListener& other);
    HUSH_CLONABLE(AnimationListener)
    void OnCloned(const engine::CloneMap& map) override;

    void SetActive(bool active) override { _isAvailable = active; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Animations::BaseAnimation> _animation;
    bool _isAvailable = true;
    Events::EventList _startAnimation;
    Events::EventList _endAnimation;
    engine::Subscription _start;
    engine::Subscription _end;
};

class ContinuousListener final : public engine::Behaviour, public IActivatable {
public:
    static void Describe(engine::Fields<ContinuousListener>& f) {
        f.Ref("_continuous", &ContinuousListener::_continuous)
            .Field("_isAvailable", &ContinuousListener::_isAvailable)
            .Field("_startAnimation", &ContinuousListener::_startAnimation)
            .Field("_endAnimation", &ContinuousListener::_endAnimation);
    }

    ContinuousListener() = default;
    ContinuousListener(const ContinuousListener& other);
    HUSH_CLONABLE(ContinuousListener)
    void OnCloned(const engine::CloneMap& map) override;

    void SetActive(bool active) override { _isAvailable = active; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<IContinuous> _continuous;
    bool _isAvailable = true;
    Events::EventList _startAnimation;
    Events::EventList _endAnimation;
    engine::Subscription _start;
    engine::Subscription _end;
};

class CutsceneEvents final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CutsceneEvents>& f) {
        f.Ref("_cutscene", &CutsceneEvents::_cutscene)
            .Field("_initEvents", &CutsceneEvents::_initEvents)
            .Field("_startAnimation", &CutsceneEvents::_startAnimation)
            .Field("_endAnimation", &CutsceneEvents::_endAnimation);
    }

    CutsceneEvents() = default;
    CutsceneEvents(const CutsceneEvents& other);
    HUSH_CLONABLE(CutsceneEvents)
    void OnCloned(const engine::CloneMap& map) override;

    // Runs `_initEvents`, then lets the cutscene's start and end run theirs.
    void Initialize();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Cutscenes::CutScenePlayer> _cutscene;
    Events::EventList _initEvents;
    Events::EventList _startAnimation;
    Events::EventList _endAnimation;
    bool _isAvailable = false;
    engine::Subscription _enter;
    engine::Subscription _exit;
};

}  // namespace MainGame::Interaction
