#pragma once
// The look-closer interaction: using the object walks the player to the approach spot, moves the camera to
// a prepared view of it and keeps the player there, body locked and camera free, until the return button
// takes the camera back to the player. Meanwhile it is the current continuous interaction.
//
//   {"type": "ViewInteraction", "_comeInteraction": "Desk/Approach:ComeToInteraction",
//    "_changeCameraView": "Desk/View:ChangeCameraView", "_startInteraction": [...], "_endAnimation": [...],
//    "_endInteraction": [...]}
//
// Permission rows (lock always LockFull, no acting or movable):
//   initial  (injection, approach)  watch, antagonist, return button
//   viewing  (close view reached)   watch, antagonist, camera, held item, return button; returnable: this
//   leaving  (return begun)         watch, antagonist, held item, return button
// The record exists from construction and is rewritten in place (the continuous updater may already
// listen to it when the view is injected).
//
// States: idle (available) -> approaching (unavailable) -> viewing -> leaving -> idle (OnExit). Interrupt
// returns it to idle at once: available, the view at its defaults, OnInterrupted, never OnExit.

#include <memory>

#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/ContiniousPermissions.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/presentation/animation/ChangeCameraView.h"
#include "game/presentation/interactions/ComeToInteraction.h"

namespace MainGame::Character {
class Player;
}

namespace MainGame::Interaction {

// Marks interactions the player examines rather than uses.
class IWatch {
public:
    virtual ~IWatch() = default;
};

class ViewInteraction final : public EnvironmentInteraction,
                              public IContinuous,
                              public IReturnable,
                              public IWatch {
public:
    static void Describe(engine::Fields<ViewInteraction>& f) {
        f.Base<EnvironmentInteraction>()
            .Ref("_comeInteraction", &ViewInteraction::_comeInteraction)
            .Ref("_changeCameraView", &ViewInteraction::_changeCameraView)
            .Field("_startInteraction", &ViewInteraction::_startInteraction)
            .Field("_endAnimation", &ViewInteraction::_endAnimation)
            .Field("_endInteraction", &ViewInteraction::_endInteraction);
    }

    ViewInteraction() = default;
    // The editor data; the copy has its own permission record and no run.
    ViewInteraction(const ViewInteraction& other);
    HUSH_CLONABLE(ViewInteraction)
    void OnCloned(const engine::CloneMap& map) override;

    // Raised when the return has begun (OnExit follows when the camera is back).
    engine::Event<> OnExiting;

    // The editor availability applied, the player stored, the initial row and a fresh token.
    void Construct(std::shared_ptr<Character::Player> player);

    [[nodiscard]] std::shared_ptr<ContiniousPermissions> Permessions() override {
        return _permessions.Permissions;
    }
    // The return button (through the viewing row): starts the return, not awaited.
    void Back() override;
    void Interrupt() override;

protected:
    void OnInteract(Character::Player& actor) override;
    void OnDestroy() override;

private:
    // Each throws InvalidOperationException, before anything is raised, when a part is missing.
    engine::Task<> ViewRun();
    engine::Task<> ReturnRun();
    void CheckParts() const;
    [[nodiscard]] ComeToInteraction& Approach() const;
    [[nodiscard]] Animations::ChangeCameraView& View() const;

    void SetInitialPermissions();
    void SetViewingPermissions();
    void SetLeavingPermissions();

    engine::Ref<ComeToInteraction> _comeInteraction;
    engine::Ref<Animations::ChangeCameraView> _changeCameraView;
    Events::EventList _startInteraction;
    Events::EventList _endAnimation;
    Events::EventList _endInteraction;
    Extensions::Async::AsyncExtensions::Source _token;
    ContiniousPermissions::Data _permessions;
    std::shared_ptr<Character::Player> _player;
};

}  // namespace MainGame::Interaction
