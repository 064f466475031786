#pragma once
// A valve of the pipes puzzle: using it walks the player to it, starts its pressure game on the game's
// canvas (moved to the valve) and brings the camera to the valve; the return button stops the game and takes
// the camera back, then raises OnExit (the puzzle checks its bands there). The HUD's back button shows its
// default face for a valve.
//
//   {"type": "PipeValve", "_miniGame": "MiniGame:PipesMiniGame", "_identifier": "Game/ValveA",
//    "_canvasTransform": "MiniGame/Canvas", "_canvasPoint": "ValveA/CanvasPoint",
//    "_viewData": {"Valve": "ValveA/Wheel", "Arrow": "ValveA/Gauge/Arrow", "MinAngle": -120, "MaxAngle":
//    120},
//    "_comeInteraction": "ValveA/Approach:ComeToInteraction", "_changeCameraView":
//    "ValveA/View:ChangeCameraView"}
//
// Permission rows (lock LockFull, watch, antagonist and return button on, nothing to act or move):
//   construction  returnable: this                    the approach
//   game running  returnable: this, held item, cursor
//   leaving       held item
// The record exists with the component and is rewritten in place (the continuous updater may read it before
// the valve is injected).
//
// States: idle -> approaching (OnEnter) -> playing -> leaving -> idle (OnExit). Back during the approach
// cancels it and leaves at once; Interrupt returns to idle from any state with OnInterrupted, never OnExit.
// The game's record is fetched from the model at each use (a load or a progress clear replaces the records);
// without one the valve logs "No game data found" and neither shows nor starts a game.

#include <memory>

#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/AsyncExtensions.h"
#include "game/game_state/ContiniousPermissions.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/presentation/animation/ChangeCameraView.h"
#include "game/presentation/interactions/ComeToInteraction.h"
#include "game/presentation/puzzles/PipesMiniGame.h"
#include "game/puzzles/PipesMiniGameConfig.h"
#include "game/puzzles/PipesMiniGameModel.h"

namespace MainGame::Character {
class Player;
}

namespace MainGame::Puzzles {

class PipeValve final : public Interaction::EnvironmentInteraction, public IContinuous, public IReturnable {
public:
    static void Describe(engine::Fields<PipeValve>& f) {
        f.Base<Interaction::EnvironmentInteraction>()
            .Ref("_miniGame", &PipeValve::_miniGame)
            .Asset("_identifier", &PipeValve::_identifier)
            .Ref("_canvasTransform", &PipeValve::_canvasTransform)
            .Ref("_canvasPoint", &PipeValve::_canvasPoint)
            .Field("_viewData", &PipeValve::_viewData)
            .Ref("_comeInteraction", &PipeValve::_comeInteraction)
            .Ref("_changeCameraView", &PipeValve::_changeCameraView);
    }

    PipeValve();
    // The editor data; the copy has its own permission record and no run.
    PipeValve(const PipeValve& other);
    HUSH_CLONABLE(PipeValve)
    void OnCloned(const engine::CloneMap& map) override;

    void Construct(std::shared_ptr<PipesMiniGameModel> miniGameModel,
                   std::shared_ptr<Character::Player> player);

    [[nodiscard]] std::shared_ptr<ContiniousPermissions> Permessions() override {
        return _permissions.Permissions;
    }
    // The return: during the approach it cancels the approach first, so no game starts after the player left.
    void Back() override;
    void Interrupt() override;

    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    [[nodiscard]] const PipesMiniGameIdentifier* Identifier() const { return _identifier.get(); }

protected:
    void OnInteract(Character::Player& actor) override;
    [[nodiscard]] bool CanInteract() const override;
    // The gauge shows the saved pressure.
    void Start() override;
    void OnDestroy() override;

private:
    // The model's record of this valve's game, fetched at each use; null (and the error logged) without one.
    [[nodiscard]] PipesMiniGameData* GameData() const;
    engine::Task<> PlayAnimation();
    engine::Task<> EndInteraction();
    void StartMiniGame();
    void StopMiniGame();

    void SetConstructionPermissions();
    void SetPlayingPermissions();
    void SetLeavingPermissions();

    engine::Ref<PipesMiniGame> _miniGame;
    std::shared_ptr<const PipesMiniGameIdentifier> _identifier;
    engine::Ref<engine::Transform> _canvasTransform;
    engine::Ref<engine::Transform> _canvasPoint;
    PipesMiniGameViewData _viewData;
    engine::Ref<Interaction::ComeToInteraction> _comeInteraction;
    engine::Ref<Animations::ChangeCameraView> _changeCameraView;
    std::shared_ptr<PipesMiniGameModel> _miniGameModel;
    std::shared_ptr<Character::Player> _player;
    ContiniousPermissions::Data _permissions;
    Extensions::Async::AsyncExtensions::Source _token;
    bool _isPlaying = false;
    bool _gameRunning = false;
};

}  // namespace MainGame::Puzzles
