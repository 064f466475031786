/*
 * Assembles a small playable scene by hand and runs it for a limited number of frames. Content is
 * loaded first, then the player's data is taken from a short-lived child container, the components
 * found in the scene are joined with locally built services, and log handlers are subscribed.
 * Scripted input then drives the frame loop. The services are locals of one function, so the order
 * of declarations, blocks and the closing Dispose calls decides what is still alive when something
 * else uses it.
 */
#include "game/core/composition/DemoScene.h"

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputScript.h"
#include "engine/scene/SceneManager.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/Pause.h"
#include "game/game_state/data/PlayerData.h"
#include "game/game_state/data/PlayerDataInstaller.h"
#include "game/environment/AlwaysTrue.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/interaction/InteractableSensor.h"
#include "game/interaction/Interactor.h"
#include "game/items/Backpack.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "game/player/PlayerBindings.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerMovement.h"

namespace CompositeRoot {

namespace {

using namespace MainGame;



// Cross-casts from the interface to the component base; an interactable that is not a component is
// logged as "?".
std::string NameOf(Interaction::IInteractable& interactable) {
    auto* component = dynamic_cast<engine::Component*>(&interactable);
    return component ? component->name() : std::string("?");
}

// Turns a failed lookup into an exception at the place of the lookup, such as "Demo scene: no
// Chest", so the code after it can work with plain references.
template <class T>
T& Required(T* found, const std::string& what) {
    if (!found) throw engine::InvalidOperationException(engine::Format("Demo scene: no {0}", what));
    return *found;
}

}  // namespace

void RunDemoScene(engine::Application& app, engine::SceneManager& scenes, engine::InputManager& input,
                  engine::Container& project, std::string_view script, int frames, std::string_view scene) {
    auto& active = scenes.ActiveScene();
    engine::Content::LoadSceneInto(scene, active);
    const auto inputScript = engine::Content::LoadAsset<engine::InputScript>(script);
    // Created outside the block below because it has to outlive the child container; the block
    // only assigns the resolved values into it.
    const auto playerData = std::make_shared<Data::Characters::PlayerData>();
    {
        // The dereference makes a local copy, so the installation works with that copy and not
        // with the loaded asset object.
        auto installer =
            *engine::Content::LoadAsset<Data::Scenes::PlayerDataInstaller>("Data/PlayerDataInstaller");
        auto sceneContainer = project.CreateChild();
        sceneContainer->Install<Data::Scenes::PlayerDataInstaller>(installer);
        sceneContainer->Build();
        *playerData = *sceneContainer->Resolve<Data::Characters::PlayerData>();
    }

    engine::GameObject& rig = Required(active.Find("Player"), "Player");
    engine::Transform& camera =
        Required(rig.transform().Find("CameraRoot/Camera"), "Player/CameraRoot/Camera")
            .gameObject()
            .transform();
    Required(rig.GetComponent<Character::PlayerMovement>(), "PlayerMovement").SetCamera(camera);
    engine::Transform& sensorObject = Required(rig.transform().Find("Sensor"), "Player/Sensor");
    auto& sensor = Required(sensorObject.gameObject().GetComponent<Interaction::InteractableSensor>(),
                            "InteractableSensor on Player/Sensor");
    auto& bindings = Required(rig.GetComponent<Character::PlayerBindings>(), "PlayerBindings");
    engine::GameObject& chestObject = Required(active.Find("Chest"), "Chest");
    // The chest gets an empty action list and an always-true condition. The component is added
    // here and not by the scene's content, so Construct is called by hand.
    auto& chest = chestObject.AddComponent<Interaction::DisposeFakeInteraction>(
        Events::EventList{}, std::make_shared<Environment::AlwaysTrue>());
    chest.Construct();

    auto inputSystem = project.Resolve<Input::InputSystem>();
    Character::EmptyHands hands;
    Character::SilentPlayer sound;
    Character::NoPickupPhrases phrases;
    auto& shake = active.CreateGameObject("CameraShake").AddComponent<Character::CameraShake>();
    auto player =
        std::make_shared<Character::Player>(*inputSystem, bindings, hands, nullptr, shake, sound, phrases);
    player->ChangeLockState(PlayerLock::Unlock);
    auto interactor = std::make_shared<Interaction::Interactor>(sensor, *playerData);
    auto pause = std::make_shared<Pause>();
    auto control = std::make_shared<ContinuousControl>();

    // The handlers are attached before Initialize, so whatever the interactor raises from that
    // point on is logged.
    interactor->OnGetInSight.Subscribe(
        [](Interaction::IInteractable& i) { engine::Log::Info(engine::Format("In sight: {0}", NameOf(i))); });
    chest.OnDisposed().Subscribe([] { engine::Log::Info("Used up: Chest"); });
    // Walks the root objects only; a usable component on a child object would still work but log
    // no "Used" line.
    for (engine::GameObject* object : active.GetRootGameObjects()) {
        if (auto* usable = object->GetComponent<Interaction::FakeInteraction>()) {
            // The handler captures its own copy of the name and so does not depend on the object
            // staying alive.
            const std::string name = object->name();
            usable->OnInteracted.Subscribe([name] { engine::Log::Info(engine::Format("Used: {0}", name)); });
        }
    }
    interactor->Initialize();
    {
        // Nothing refers to the routing by name; it only has to exist while frames run. The block
        // destroys it before the interactor, player and pause are disposed below.
        Character::PlayerInput routing(inputSystem, player, pause, interactor, control,
                                       std::make_shared<Items::Backpack>());
        Character::InputMover mover(inputSystem, player, interactor, control);
        auto& driver = active.CreateGameObject("InputDriver").AddComponent<Character::InputMoverDriver>();
        driver.mover = &mover;
        input.Play(*inputScript);
        const double frame = 1.0 / 60.0;
        // The default 300 frames make 5 seconds of game time. A quit request ends the loop early,
        // and a count of zero or less runs no frame.
        for (int i = 0; i < frames && !app.QuitRequested(); ++i) app.Step(frame);
        // The driver component stays in the scene after the run while the mover is a local of this
        // block, so the raw pointer is cleared before the mover is destroyed.
        driver.mover = nullptr;
    }
    interactor->Dispose();
    player->Dispose();
    pause->Dispose();
}

}  // namespace CompositeRoot
