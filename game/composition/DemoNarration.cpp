/*
 * Turns what happens in a running scene into log lines: sightings, items, noises, effects,
 * cutscenes, doors, subtitles, workbench boards and the HUD. Construct, Awake and Start hook
 * handlers onto other objects' events, while Update and LateUpdate poll text that is compared with
 * the last text shown and logged only when it differs. Besides logging, the code also drives a
 * little of the scene: it makes the chest usable, lets a lever play a cutscene and sends the
 * antagonist to a target after a delay. Most connections are collected in one subscription list,
 * which OnDestroy empties after cancelling the delayed walk. Construct has to come before Start,
 * because the walk ends at once when no antagonist has been handed over.
 */
#include "game/composition/DemoNarration.h"

#include <string>

#include "engine/async/Wait.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/UiRevision.h"
#include "engine/ui/UiDriver.h"
#include "game/antagonist/AntagonistEarsSensor.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/body/AntagonistBindings.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/environment/AlwaysTrue.h"
#include "game/environment/collision_effects/data/KnockDebugger.h"
#include "game/environment/collision_effects/interactions/audio/AudioInteractionResult.h"
#include "game/environment/collision_effects/interactions/decals/DecalInteractionResult.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalBase.h"
#include "game/environment/collision_effects/interactions/particles/KnockParticlesBase.h"
#include "game/environment/collision_effects/interactions/particles/ParticleInteractionResult.h"
#include "game/environment/collision_effects/triggers/KnockCollisionTrigger.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/interaction/IInteractable.h"
#include "game/interaction/Interactor.h"
#include "game/items/IBackpackPlacing.h"
#include "game/items/Item.h"
#include "game/items/ItemGiver.h"
#include "game/items/ItemGrounding.h"
#include "game/items/StoragePoint.h"
#include "game/items/WorkbenchBoard.h"
#include "game/player/CharacterClimbing.h"
#include "game/player/ICharacterInventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerBody.h"
#include "game/presentation/puzzles/PostCells.h"
#include "game/ui/puzzles/PipesPuzzle.h"
#include "game/ui/puzzles/SymbolInteraction.h"

namespace CompositeRoot {

using namespace MainGame;

namespace {
// The name the designer gave the object: items spawned from their templates are "<name>(Clone)".
std::string Shown(const std::string& name) {
    // Only one suffix is cut, and only at the very end: "Wrench(Clone)" has 13 characters, the
    // suffix 7, so the first 6 remain and give "Wrench". A name without the suffix comes back
    // unchanged.
    constexpr std::string_view kClone = "(Clone)";
    return name.ends_with(kClone) ? name.substr(0, name.size() - kClone.size()) : name;
}

// The interface itself is not asked for a name; the cast goes across to the component that
// implements it. An implementation that is no component is shown as "?".
std::string NameOf(Interaction::IInteractable& interactable) {
    auto* component = dynamic_cast<engine::Component*>(&interactable);
    return component ? Shown(component->name()) : std::string("?");
}
}  // namespace

// Every argument except the antagonist is dereferenced here and so must not be null. Only the
// interactor and the antagonist are kept; of the others just the events are used, through
// connections that live in the subscription list.
void DemoNarration::Construct(std::shared_ptr<Interaction::Interactor> interactor,
                              std::shared_ptr<AntagonistBrain::AntagonistBindings> antagonist,
                              std::shared_ptr<AntagonistBrain::States::AntagonistStateMachine> machine,
                              std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> eyes,
                              std::shared_ptr<AntagonistBrain::AntagonistEarsSensor> ears,
                              std::shared_ptr<Character::ICharacterInventory> hands,
                              std::shared_ptr<ISpawner<Items::Item>> spawner,
                              std::shared_ptr<Character::Player> player) {
    _interactor = std::move(interactor);
    _antagonist = std::move(antagonist);
    _subscriptions.push_back(_interactor->OnGetInSight.Connect([](Interaction::IInteractable& i) {
        engine::Log::Info(engine::Format("In sight: {0}", NameOf(i)));
    }));
    // The handler gets a plain pointer: it is called from the machine's own event, so the machine
    // exists then, whereas a shared pointer stored in that event would make the machine hold
    // itself alive.
    AntagonistBrain::States::AntagonistStateMachine* states = machine.get();
    _subscriptions.push_back(machine->OnStateChanged.Connect([states] {
        engine::Log::Info(engine::Format("Antagonist state: {0}", states->CurrentStateType()));
    }));
    _subscriptions.push_back(
        eyes->OnGetInSight.Connect([] { engine::Log::Info("Antagonist sees the player"); }));
    _subscriptions.push_back(
        eyes->OnGetOutSight.Connect([] { engine::Log::Info("Antagonist lost sight of the player"); }));
    _subscriptions.push_back(ears->OnHearSound.Connect([](AntagonistBrain::HearableSound sound) {
        engine::Log::Info(engine::Format("Antagonist hears a noise of priority {0} at {1}", sound.Priority,
                                         sound.Position));
    }));
    _subscriptions.push_back(hands->OnPickup.Connect(
        [](Items::Item& item) { engine::Log::Info(engine::Format("Picked up: {0}", Shown(item.name()))); }));
    _subscriptions.push_back(hands->OnDrop.Connect([](Items::Item& item) {
        // Only an item let go into the world: not a consumable the backpack took, one destroyed, one given
        // to a holder, or one in flight.
        if (dynamic_cast<Items::IBackpackPlacing*>(&item)) return;
        // Letting go raises the same event whatever becomes of the item, so its state at this
        // moment decides whether the line is true.
        if (item.gameObject().IsDestroyRequested() || !item.IsAvailable()) return;
        if (auto* thrown = item.GetComponent<Interaction::ThrowItem>(); thrown && thrown->Pushed()) return;
        engine::Log::Info(engine::Format("Dropped: {0}", Shown(item.name())));
    }));
    // Items created during play are hooked up as they appear; those already in the scene get their
    // throw lines from NarrateItems. Knock triggers are followed only on spawned items. The
    // handler captures this object, so it must be disconnected before the object goes away.
    _subscriptions.push_back(spawner->OnSpawn.Connect([this](Items::Item& item) {
        NarrateThrows(item);
        NarrateKnocks(item.gameObject());
    }));
    NarrateEffects();
    NarratePlayersWays(*player);
}

// The deep-water event carries no value, so its handler asks the player for the current state when
// it runs. A body without a climbing component simply yields no climbing lines.
void DemoNarration::NarratePlayersWays(Character::Player& player) {
    Character::Player* wading = &player;
    _subscriptions.push_back(player.OnDeepWaterChanged.Connect(
        [wading] { engine::Log::Info(engine::Format("Deep water: {0}", wading->IsInDeepWater())); }));
    if (auto* climbing = player.Body().gameObject().GetComponent<Character::CharacterClimbing>()) {
        _subscriptions.push_back(
            climbing->OnClimbingStart.Connect([] { engine::Log::Info("Climbing: True"); }));
        _subscriptions.push_back(
            climbing->OnClimbingStop.Connect([] { engine::Log::Info("Climbing: False"); }));
    }
}

void DemoNarration::Awake() {
    NarrateItems();
    if (_chest) {
        // The chest becomes usable only through this component, added at run time with no events
        // of its own and a condition that always holds. Construct is called by hand before its
        // disposal event is used.
        auto& chest = _chest->AddComponent<Interaction::DisposeFakeInteraction>(
            Events::EventList{}, std::make_shared<Environment::AlwaysTrue>());
        chest.Construct();
        chest.OnDisposed().Subscribe([] { engine::Log::Info("Used up: Chest"); });
    }
    // Inactive ones too: the roots after this one are still asleep while it wakes.
    for (auto* usable : gameObject().scene().FindObjectsOfType<Interaction::FakeInteraction>(true)) {
        // The name is copied into the handler, which therefore refers neither to this object nor
        // to the interactable. These subscriptions are not put into the list, so OnDestroy does
        // not drop them.
        const std::string name = usable->name();
        usable->OnInteracted.Subscribe([name] { engine::Log::Info(engine::Format("Used: {0}", name)); });
    }
    NarrateCutscene();
}

// Searches the scene once, inactive objects included, so whatever is created later is not covered
// here. Handlers capture names and ids by value, taken at the time of the search.
void DemoNarration::NarrateItems() {
    const engine::Scene& scene = gameObject().scene();
    for (auto* giver : scene.FindObjectsOfType<Items::ItemGiver>(true))
        _subscriptions.push_back(giver->OnGiveItem.Connect(
            [](Items::Item& item) { engine::Log::Info(engine::Format("Given: {0}", Shown(item.name()))); }));
    for (auto* sign : scene.FindObjectsOfType<Interaction::SymbolInteraction>(true))
        _subscriptions.push_back(sign->OnCounterChanged.Connect([](int photographed, int all) {
            engine::Log::Info(engine::Format("Symbols {0}/{1}", photographed, all));
        }));
    for (auto* cells : scene.FindObjectsOfType<Puzzles::CellContinuous>(true)) {
        _subscriptions.push_back(cells->OnCellOpened.Connect(
            [](int number) { engine::Log::Info(engine::Format("Cell {0} opened", number)); }));
        _subscriptions.push_back(cells->OnCellsBlocked.Connect([] { engine::Log::Info("Cells blocked"); }));
    }
    for (auto* pipes : scene.FindObjectsOfType<Puzzles::PipesPuzzle>(true))
        _subscriptions.push_back(pipes->OnSteamOff.Connect([] { engine::Log::Info("Steam off"); }));
    // Boards are not followed by an event; they are only collected here, and LateUpdate compares
    // their described text each frame.
    for (auto* board : scene.FindObjectsOfType<Interaction::WorkbenchVisualization>(true))
        _boards.emplace_back(board);
    for (auto* item : scene.FindObjectsOfType<Items::Item>(true)) NarrateThrows(*item);
    for (auto* spot : scene.FindObjectsOfType<Items::StoragePoint>(true)) {
        const std::string id = spot->Id();
        _subscriptions.push_back(spot->OnPickup.Connect([id](Items::Item& item) {
            engine::Log::Info(engine::Format("Shelf {0} holds {1}", id, Shown(item.name())));
        }));
    }
    // Before the chest's own condition is added, which has its own line.
    for (auto* prop : scene.FindObjectsOfType<Interaction::DisposeInteraction>(true)) {
        const std::string name = prop->name();
        _subscriptions.push_back(
            prop->OnDisposed().Connect([name] { engine::Log::Info(engine::Format("Used up: {0}", name)); }));
    }
}

// Serves both the scene's own items and spawned ones. Calling it twice for the same item would
// connect two handlers and double each line; an item that cannot be thrown is passed over.
void DemoNarration::NarrateThrows(Items::Item& item) {
    auto* throwable = item.GetComponent<Interaction::ThrowItem>();
    if (!throwable) return;
    const std::string name = Shown(item.name());
    _subscriptions.push_back(
        throwable->OnThrow.Connect([name] { engine::Log::Info(engine::Format("Thrown: {0}", name)); }));
    _subscriptions.push_back(throwable->OnTouchCollider.Connect(
        [name] { engine::Log::Info(engine::Format("Landed: {0}", name)); }));
}

// The triggers are gathered from the object and its children at the time of the call, so one added
// afterwards goes unlogged.
void DemoNarration::NarrateKnocks(engine::GameObject& object) {
    const auto log = [](const Knock::Data::InteractionData& data, Knock::Objects::IKnockObject&) {
        Knock::KnockDebugger::LogInteraction(data);
    };
    for (auto* trigger : object.GetComponentsInChildren<Knock::Triggers::KnockCollisionTrigger3D>())
        _subscriptions.push_back(trigger->OnTriggered.Connect(log));
}

// These events belong to the result classes, not to single objects, so one connection each covers
// every effect of that kind. They also outlast this object, which is why the connections have to
// be dropped with it.
void DemoNarration::NarrateEffects() {
    namespace Effects = Knock::Interactions;
    _subscriptions.push_back(Effects::Audio::AudioInteractionResult::OnInteractionProcessed.Connect(
        [](Effects::Audio::AudioInteractionResult& result) {
            engine::Log::Info(engine::Format("Effect sound {0}",
                                             result.AudioClip ? result.AudioClip->name() : std::string("?")));
        }));
    _subscriptions.push_back(Effects::Particles::ParticleInteractionResult::OnInteractionProcessed.Connect(
        [](Effects::Particles::ParticleInteractionResult& result) {
            const auto* particles = result.Particles();
            engine::Log::Info(engine::Format("Effect particles {0}",
                                             particles ? particles->gameObject().name() : std::string("?")));
        }));
    _subscriptions.push_back(Effects::Decals::DecalInteractionResult::OnInteractionProcessed.Connect(
        [](Effects::Decals::DecalInteractionResult& result) {
            // Without a decal there is no line at all, unlike sounds and particles, which print
            // "?". A decal with no parent is shown as being on "-".
            const auto* decal = result.Decal();
            if (!decal) return;
            const engine::Transform* parent = decal->transform().parent();
            engine::Log::Info(engine::Format("Effect decal {0} on {1}", decal->gameObject().name(),
                                             parent ? parent->gameObject().name() : std::string("-")));
        }));
}

// Enter and exit are logged however the cutscene was started; the lever is optional and only adds
// one more way to play it.
void DemoNarration::NarrateCutscene() {
    if (!_leverCutscene) return;
    Cutscenes::CutScenePlayer* cutscene = _leverCutscene.Get();
    const std::string name = cutscene->name();
    if (_lever) {
        // The handler holds a reference that it tests at each pull, so a cutscene destroyed in the
        // meantime is not played.
        engine::Ref<Cutscenes::CutScenePlayer> played = _leverCutscene;
        _subscriptions.push_back(_lever->OnInteracted.Connect([played] {
            if (played) played->Play().Forget();
        }));
    }
    _subscriptions.push_back(cutscene->OnEnter.Connect(
        [name] { engine::Log::Info(engine::Format("Cutscene {0}: enter", name)); }));
    _subscriptions.push_back(cutscene->OnExit.Connect([name] {
        engine::Log::Info(engine::Format("Cutscene {0}: exit", name));
        // The field of view is read on exit, which shows what the main camera is left with after
        // the cutscene; with no main camera the line is omitted.
        if (const engine::Camera* camera = engine::Camera::main())
            engine::Log::Info(engine::Format("Camera field of view {0}", camera->fieldOfView()));
    }));
}

void DemoNarration::Update() {
    if (!_subtitle || _subtitle->Term() == _shownSubtitle) return;
    // An empty term is remembered too, though not logged. So "A", nothing, "A" gives two lines,
    // while "A" staying on screen gives one.
    _shownSubtitle = _subtitle->Term();
    if (!_shownSubtitle.empty()) engine::Log::Info(engine::Format("Subtitle: {0}", _shownSubtitle));
}

// "Board: <recipe> <component>=<mark> ...", the marks read off the checkboxes' colours; nothing before a
// recipe.
std::string DemoNarration::DescribeBoard(const Interaction::WorkbenchVisualization& board) {
    // An empty result means that the current face has no recipe, and LateUpdate relies on that to
    // stay silent.
    const Interaction::WorkbenchBoardSide& face = board.CurrentFace();
    if (face.BlueprintName().empty()) return {};
    std::string line = "Board: " + face.BlueprintName();
    for (int i = 0; i < face.IconCount(); ++i) {
        const Interaction::WorkbenchIcon& icon = face.Icon(i);
        const engine::Color mark = icon.CheckboxImage().color();
        // Green and red must match exactly, alpha included, while the third colour is matched by a
        // narrow band that ignores alpha. For example (1, 0.92, 0.02) fails both exact tests and
        // falls in the band, giving "ads"; (1, 1, 0) has too much green and gives "none".
        const char* shown = mark == engine::Color{0, 1, 0, 1}                                 ? "correct"
                            : mark == engine::Color{1, 0, 0, 1}                               ? "incorrect"
                            : mark.r == 1 && mark.b < 0.1f && mark.g > 0.9f && mark.g < 0.95f ? "ads"
                                                                                              : "none";
        line += " " + icon.Name().term() + "=" + shown;
    }
    return line;
}

// The boards come first because the HUD part leaves the method early on most paths, and would
// otherwise skip them.
void DemoNarration::LateUpdate() {
    for (std::size_t i = 0; i < _boards.size(); ++i) {
        // A board that is gone is skipped but keeps its place, since the index ties each board to
        // its last shown text.
        if (!_boards[i]) continue;
        std::string shown = DescribeBoard(*_boards[i]);
        // New slots start as empty strings, so a board without a recipe matches its slot and logs
        // nothing the first time.
        if (i >= _shownBoards.size()) _shownBoards.resize(i + 1);
        if (shown == _shownBoards[i]) continue;
        // Stored even when empty, so that a recipe taken off and put back is logged again.
        _shownBoards[i] = shown;
        if (!shown.empty()) engine::Log::Info(shown);
    }
    // The widgets a player reads; the pads, the look area and the pages behind them are left out.
    static const std::vector<std::string> kWidgets{
        "AimPoint",      "Interaction",      "ViewMessage", "SystemMessage", "DialogMessage",
        "Movement",      "Crouch",           "Drop",        "Apply",         "Back",
        "Hint",          "HintNotification", "Pause",       "Backpack",      "StickyTrap",
        "SleepingSpray", "Petards",          "Save",        "Collectables",  "PopUp"};
    // What the HUD shows changes only with the UI revision.
    if (!_hud || _hudRevision == engine::UiRevision::Current()) return;
    _hudRevision = engine::UiRevision::Current();
    std::string shown = engine::UiDriver::Describe(*_hud, kWidgets);
    // A new revision may leave the listed widgets reading the same, so the text is compared as
    // well.
    if (shown == _shownHud) return;
    _shownHud = std::move(shown);
    // Unlike a board, a HUD that becomes empty gets a line of its own, a bare "HUD:".
    engine::Log::Info(_shownHud.empty() ? std::string("HUD:") : "HUD: " + _shownHud);
}

// Each door's state is logged once at the start, so that the later change lines have a starting
// point. Unset doors are skipped.
void DemoNarration::Start() {
    for (const auto& door : _doors) {
        if (!door) continue;
        const std::string name = door->name();
        engine::Log::Info(engine::Format("Door {0} is {1}", name, door->StateTitle()));
        _subscriptions.push_back(door->OnChangeState().Connect([name](States::Opening::OpeningState state) {
            engine::Log::Info(engine::Format("Door {0}: {1}", name, state));
        }));
    }
    if (_gateTrigger)
        _subscriptions.push_back(
            _gateTrigger->OnDisposed().Connect([] { engine::Log::Info("Gate trigger fired"); }));
    // Start does not wait for the walk; the token lets OnDestroy stop it during its delay.
    SendAntagonist(_cancellation.Token()).Forget();
}

engine::Task<> DemoNarration::SendAntagonist(engine::CancellationToken token) {
    if (!_antagonist) co_return;
    AntagonistBrain::AntagonistBody* body = &_antagonist->Body();
    engine::Ref<AntagonistBrain::AntagonistBody> moving(body);
    // Connected before the target is checked, so arrivals are logged even when this object sends
    // the antagonist nowhere.
    _subscriptions.push_back(body->OnPathComplete.Connect([moving] {
        if (moving) engine::Log::Info(engine::Format("Antagonist arrived at {0}", moving->Position()));
    }));
    if (!_antagonistTarget) co_return;
    // It first stands and watches the player walk away.
    co_await engine::Delay(_antagonistDelay, token);
    // The body may have been destroyed during the delay, so the reference is tested again.
    if (moving) moving->MoveTo(*_antagonistTarget);
}

// Cancelling comes first, so that the pending walk does not go on to use members of a destroyed
// object; then the handlers are let go.
void DemoNarration::OnDestroy() {
    _cancellation.Cancel();
    _subscriptions.clear();
}

}  // namespace CompositeRoot
