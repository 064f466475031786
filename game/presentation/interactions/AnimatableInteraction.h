#pragma once
// Using the object plays one animation, or one scripted cutscene, while the player is held as the current
// continuous interaction. Derived interactions (a level changer) reuse the run and may decide first.
//
//   {"type": "AnimatableInteraction", "_isCutscenePlayer": false, "_animation": "Lever:AnimatorExtension",
//    "_startInteraction": [...], "_endInteraction": [...], "_invalidInteraction": [...]}
//
// With a cutscene player set only the cutscene plays. The return button and an interruption stop the
// animation; the run then ends as usual (`_endInteraction`, OnExit) once the stopped play has returned.
//
// Permission rows (lock LockFull, no acting or movable): at creation watch, antagonist and return button;
// from injection on the same with the cursor, and this interaction as the returnable. The record is rewritten
// in place, never replaced, since the continuous updater may already listen to it.

#include <memory>

#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/animation/BaseAnimation.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/ContiniousPermissions.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/interaction/EnvironmentInteraction.h"

namespace MainGame::Interaction {

class AnimatableInteraction : public EnvironmentInteraction, public IContinuous, public IReturnable {
public:
    static void Describe(engine::Fields<AnimatableInteraction>& f) {
        f.Base<EnvironmentInteraction>()
            .Field("_isCutscenePlayer", &AnimatableInteraction::_isCutscenePlayer)
            .Ref("_cutScenePlayer", &AnimatableInteraction::_cutScenePlayer)
            .Ref("_animation", &AnimatableInteraction::_animation)
            .Field("_startInteraction", &AnimatableInteraction::_startInteraction)
            .Field("_endInteraction", &AnimatableInteraction::_endInteraction)
            .Field("_invalidInteraction", &AnimatableInteraction::_invalidInteraction);
    }

    AnimatableInteraction() = default;
    // The editor data; the copy has its own permission record (the creation row) and no run.
    AnimatableInteraction(const AnimatableInteraction& other);
    HUSH_CLONABLE(AnimatableInteraction)
    void OnCloned(const engine::CloneMap& map) override;

    // The editor availability applied, then the injection row.
    void Construct();

    [[nodiscard]] std::shared_ptr<ContiniousPermissions> Permessions() override {
        return _permissions.Permissions;
    }
    // Stops `_animation` (not the cutscene: the cutscene player has its own return).
    void Back() override;
    void Interrupt() override;

protected:
    // Starts the run, not awaited.
    void OnInteract(Character::Player& actor) override;
    // OnEnter, `_startInteraction`, the cutscene or the animation, `_endInteraction`, OnExit.
    // InvalidOperationException, before anything is raised, when neither is set.
    engine::Task<> PlayAnimation();
    [[nodiscard]] const Events::EventList& InvalidInteraction() const { return _invalidInteraction; }

private:
    bool _isCutscenePlayer = false;  // the editor's choice of which of the two it shows
    engine::Ref<Cutscenes::CutScenePlayer> _cutScenePlayer;
    engine::Ref<Animations::BaseAnimation> _animation;
    Events::EventList _startInteraction;
    Events::EventList _endInteraction;
    Events::EventList _invalidInteraction;
    ContiniousPermissions::Data _permissions;
};

}  // namespace MainGame::Interaction
