#pragma once
// The demo location's narration: says in the log what the player sees and uses, so a headless run shows
// what happened ("In sight: Chest", "Used: Lever", "Used up: Chest", "Door CellarDoor is Closed" when the
// level has started, "Door CellarDoor: Open" on a change). It also gives the demo's one-shot chest its
// dispose condition, which designer data cannot name yet. Of the antagonist it says what changes its state,
// when it sees the player or loses sight ("Antagonist sees the player"), what it hears ("Antagonist hears
// a noise of priority 1 at (...)"), and, until its patrol exists, it sends it to "_antagonistTarget" and says
// when it arrives ("Antagonist arrived at (...)"). Using "_lever" plays "_leverCutscene" (no scene event
// action plays a cutscene yet), whose start and end it tells ("Cutscene LeverCutscene: enter", "... exit",
// then "Camera field of view 60"), with each new subtitle the cutscene shows on "_subtitle" ("Subtitle:
// Demo/LeverCreaks"). Of items it tells what the hands pick up and drop ("Picked up: Brick", "Dropped:
// Brick"; a throw, a hand-over or a consumable taken is not a drop), what is thrown and where it lands
// ("Thrown: Brick", "Landed: Brick"), what a storage spot takes ("Shelf demo-shelf holds BoltCutter") and
// which props are used up ("Used up: Chains"), what an item giver hands out ("Given: Stone") and, after each
// frame that changed a workbench board, its current face ("Board: Recipes/DemoLighter Items/Stone=correct
// Items/Rope=none Items/Sulfur=ads") and each photographed sign's count ("Symbols 1/3"). Of collisions it
// tells what the spawned items' effect triggers report ("[KNOCK] Brick(Clone) >> Floor : Collision : ..."),
// and each effect played: "Effect sound StoneTap", "Effect particles Dust_0", "Effect decal Scuff_0 on
// Floor". Of the player's ways it tells when the player wades into and out of deep water ("Deep water: True",
// "Deep water: False"), gets on and off a ladder ("Climbing: True", "Climbing: False"), and when
// "_gateTrigger" fires ("Gate trigger fired"; a trigger restored as spent stays silent). After each frame
// that changed what "_hud" shows it logs its widgets, e.g. "HUD: AimPoint Interaction=Icons/Hand
// ViewMessage="Sticky trap" Crouch=Icons/Stand ...".

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/AntagonistEarsSensor.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/body/AntagonistBindings.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/core/ISpawner.h"
#include "game/environment/zones/DisposablePlayerTrigger.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/interaction/OpenInteraction.h"
#include "game/items/WorkbenchBoard.h"
#include "game/ui/LocalizedText.h"

namespace MainGame::Interaction {
class Interactor;
}
namespace MainGame::Items {
class Item;
}
namespace MainGame::Character {
class ICharacterInventory;
class Player;
}  // namespace MainGame::Character

namespace CompositeRoot {

class DemoNarration final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DemoNarration>& f) {
        f.Ref("_chest", &DemoNarration::_chest)
            .Ref("_doors", &DemoNarration::_doors)
            .Ref("_antagonistTarget", &DemoNarration::_antagonistTarget)
            .Field("_antagonistDelay", &DemoNarration::_antagonistDelay)
            .Ref("_lever", &DemoNarration::_lever)
            .Ref("_leverCutscene", &DemoNarration::_leverCutscene)
            .Ref("_subtitle", &DemoNarration::_subtitle)
            .Ref("_gateTrigger", &DemoNarration::_gateTrigger)
            .Ref("_hud", &DemoNarration::_hud);
    }
    void Construct(std::shared_ptr<MainGame::Interaction::Interactor> interactor,
                   std::shared_ptr<MainGame::AntagonistBrain::AntagonistBindings> antagonist,
                   std::shared_ptr<MainGame::AntagonistBrain::States::AntagonistStateMachine> machine,
                   std::shared_ptr<MainGame::AntagonistBrain::AntagonistEyesSensor> eyes,
                   std::shared_ptr<MainGame::AntagonistBrain::AntagonistEarsSensor> ears,
                   std::shared_ptr<MainGame::Character::ICharacterInventory> hands,
                   std::shared_ptr<MainGame::ISpawner<MainGame::Items::Item>> spawner,
                   std::shared_ptr<MainGame::Character::Player> player);

    engine::Ref<engine::GameObject> _chest;
    std::vector<engine::Ref<MainGame::Interaction::OpenInteraction>> _doors;
    engine::Ref<engine::Transform> _antagonistTarget;
    float _antagonistDelay = 0;  // seconds after the level's start
    engine::Ref<MainGame::Interaction::FakeInteraction> _lever;
    engine::Ref<MainGame::Cutscenes::CutScenePlayer> _leverCutscene;
    engine::Ref<MainGame::UI::LocalizedText> _subtitle;
    engine::Ref<MainGame::Environment::DisposablePlayerTrigger> _gateTrigger;
    engine::Ref<engine::GameObject> _hud;
    std::vector<engine::Ref<MainGame::Interaction::WorkbenchVisualization>> _boards;
    std::vector<std::string> _shownBoards;

protected:
    void Awake() override;
    // After the level's start, which restores the saved door states.
    void Start() override;
    // The subtitle has no change event: its term is read each frame.
    void Update() override;
    // After the frame's fades and switches.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Task<> SendAntagonist(engine::CancellationToken token);
    void NarrateCutscene();
    void NarrateItems();
    static std::string DescribeBoard(const MainGame::Interaction::WorkbenchVisualization& board);
    void NarrateThrows(MainGame::Items::Item& item);
    // What the collision triggers of a spawned object report ("[KNOCK] ..."); its slides and rolls, reported
    // every physics step, would drown the log.
    void NarrateKnocks(engine::GameObject& object);
    // The sounds, particles and decals the contacts make ("Effect sound Knock/...").
    void NarrateEffects();
    void NarratePlayersWays(MainGame::Character::Player& player);

    std::shared_ptr<MainGame::Interaction::Interactor> _interactor;
    std::shared_ptr<MainGame::AntagonistBrain::AntagonistBindings> _antagonist;
    std::vector<engine::Subscription> _subscriptions;
    std::string _shownSubtitle;
    std::string _shownHud;
    std::uint64_t _hudRevision = 0;
    engine::CancellationTokenSource _cancellation;
};

}  // namespace CompositeRoot
