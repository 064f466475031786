#pragma once
// The player's and the antagonist's side of a location scene: continuous control, the player with its
// camera and interactor, input routing, hiding, the game enders and the game-state setter.

#include <map>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/content/SceneContext.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/interest/PatrolZone.h"
#include "game/game_state/DeathTypes.h"
#include "game/interaction/InteractableSensor.h"
#include "game/player/CameraShake.h"
#include "game/player/PlayerBindings.h"
#include "game/player/TransformRotation.h"
#include "game/player/gadgets/PetardsLauncher.h"
#include "game/player/gadgets/SprayAnimator.h"
#include "game/presentation/cutscenes/AbductionCutscene.h"
#include "game/presentation/cutscenes/LookAtCutscene.h"
#include "game/ui/buttons/SwitchButtonViews.h"
#include "game/ui/gameover/Confirmation.h"
#include "game/ui/gameover/GameOverSwitcher.h"
#include "game/ui/hints/HintsTable.h"
#include "game/ui/hud/MessageBehaviour.h"
#include "game/ui/hud/PlayerHUD.h"

namespace MainGame::Data::Characters {
class AntagonistEyesData;
}

namespace engine {
class ObjectTemplate;
}

namespace CompositeRoot {

class CharactersInstaller final : public engine::MonoInstaller {
public:
    // One entry of the catch cutscenes' dictionary: {"Key": "Barrel", "Value": "Catches/Barrel"}. An entry
    // without a cutscene is left out; of the others the first of a pose counts.
    struct AbductionCutsceneEntry {
        MainGame::AgentAnimator::CatchPose Key = MainGame::AgentAnimator::CatchPose::Catch;
        engine::Ref<MainGame::Cutscenes::AbductionCutscene> Value;

        static void Describe(engine::Fields<AbductionCutsceneEntry>& f) {
            f.Field("Key", &AbductionCutsceneEntry::Key).Ref("Value", &AbductionCutsceneEntry::Value);
        }
    };

    static void Describe(engine::Fields<CharactersInstaller>& f);
    void InstallBindings() override;

    // The catch cutscenes by pose, as the catch cutscene manager gets them.
    [[nodiscard]] std::map<MainGame::AgentAnimator::CatchPose,
                           engine::Ref<MainGame::Cutscenes::AbductionCutscene>>
    AbductionCutscenes() const;

    engine::Ref<MainGame::Character::PlayerBindings> _playerBindings;
    engine::Ref<MainGame::Interaction::InteractableSensor> _sensor;
    engine::Ref<MainGame::Character::TransformRotation> _cameraRotation;
    engine::Ref<MainGame::Character::CameraShake> _cameraShake;
    engine::Ref<MainGame::Character::SprayAnimator> _sprayAnimator;
    // The petard box in the player's view; unset for a player without petards.
    engine::Ref<MainGame::Character::PetardsLauncher> _petardsLauncher;
    std::shared_ptr<const MainGame::Data::Characters::AntagonistEyesData> _antagonistEyesData;
    // The antagonist's object template; without one the location has no antagonist.
    std::shared_ptr<const engine::ObjectTemplate> _antagonistBindings;
    // Where the antagonist patrols first, and every patrol zone of the location.
    engine::Ref<MainGame::AntagonistBrain::PatrolZone> _startPatrolZone;
    std::vector<engine::Ref<MainGame::AntagonistBrain::PatrolZone>> _patrolZones;
    // The catch cutscenes: the one for catches during link climbing, and the others by catch pose.
    engine::Ref<MainGame::Cutscenes::LookAtCutscene> _lookAtCutscene;
    std::vector<AbductionCutsceneEntry> _abductionCutscenes;
    // The game-over panel and its confirmation dialog; a location with an antagonist needs both.
    engine::Ref<MainGame::UI::GameOverSwitcher> _gameOver;
    engine::Ref<MainGame::UI::Confirmation> _confirmation;
    // The camera that a locking interaction switches off (one showing the player's own view); may be unset.
    engine::Ref<engine::GameObject> _viewCamera;
    // The HUD's vignette, whose bool "Pulse" makes it pulse; may be unset.
    engine::Ref<engine::Animator> _vignetteAnimator;
    // The HUD's dialog, view and system lines; may be unset (nothing is shown).
    engine::Ref<MainGame::UI::MessageBehaviour> _messageBehaviour;
    // The scene's HUD (content/templates/UI/HUD.json) and the context buttons' faces; any may be unset.
    engine::Ref<MainGame::UI::PlayerHUD> _playerHUD;
    engine::Ref<MainGame::UI::SwitchApplyBehaviour> _switchApply;
    engine::Ref<MainGame::UI::SwitchCrouchBehaviour> _switchCrouch;
    engine::Ref<MainGame::UI::SwitchDropBehaviour> _switchDrop;
    engine::Ref<MainGame::UI::SwitchMoveBehaviour> _switchMove;
    engine::Ref<MainGame::UI::SwitchReturnBehaviour> _switchReturn;
    // The hints page's table with the icon and row templates its icons are made from.
    engine::Ref<MainGame::Hints::HintsTable> _hintsTable;
    std::shared_ptr<const engine::ObjectTemplate> _hintTemplate;
    std::shared_ptr<const engine::ObjectTemplate> _hintRowTemplate;

private:
    void BindContinuousControl();
    void BindPlayer();
    void BindPickupPhrases();
    void BindPlayerObstacles();
    void BindAntagonist();
    void BindInput();
    void BindHidePlayer();
    void BindContinious();
    void BindGameEnders();
    void BindVisualization();
    void BindAdsVisualization();
    void BindButtons();
    void BindHints();
    void BindGameStats();
};

}  // namespace CompositeRoot
