#pragma once
// A world for locks and their doors: the player rig (a real Player to use them with) whose hands write down
// what they drop and receive, an event action that records its name, doors whose leaf swings 90 degrees
// about Y in 1 s, and a spawner that makes bare items.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../player/PlayerRig.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/scene/Transform.h"
#include "game/core/ISpawner.h"
#include "game/core/events/IEvent.h"
#include "game/interaction/IDoorsOpening.h"
#include "game/interaction/OpenInteraction.h"
#include "game/interaction/Opening.h"
#include "game/items/Item.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "support/RecordEvent.h"

namespace locks_test {

using OpeningState = MainGame::States::Opening::OpeningState;

// Empty hands that write "drop" and "receive <item>" to a log and take whatever they are given.
struct RecordingHands final : MainGame::Character::EmptyHands {
    explicit RecordingHands(std::vector<std::string>& log) : _log(log) {}
    bool TryReceive(MainGame::Items::Item& item) override {
        _log.push_back("receive " + item.name());
        return true;
    }
    void DropItem() override { _log.push_back("drop"); }

private:
    std::vector<std::string>& _log;
};

// Makes a bare item named after its template at the asked pose, and writes "spawn <template>".
class BareSpawner final : public MainGame::ISpawner<MainGame::Items::Item> {
public:
    BareSpawner(engine::Scene& scene, std::vector<std::string>& log) : _scene(scene), _log(log) {}
    MainGame::Items::Item* Spawn(const engine::ObjectTemplate* original, const engine::Vector3& position,
                                 const engine::Quaternion& rotation) override {
        if (!original) return nullptr;
        _log.push_back("spawn " + original->Path());
        engine::GameObject& object = _scene.CreateGameObject(original->Path());
        object.transform().SetPositionAndRotation(position, rotation);
        auto& item = object.AddComponent<MainGame::Items::Item>();
        OnSpawn.Invoke(item);
        return &item;
    }

private:
    engine::Scene& _scene;
    std::vector<std::string>& _log;
};

struct LocksRig {
    LocksRig() {
        shake = &Scene().CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
        player = std::make_unique<MainGame::Character::Player>(input, *rig.bindings, hands, nullptr, *shake,
                                                               sound, phrases);
    }
    ~LocksRig() { player->Dispose(); }
    LocksRig(const LocksRig&) = delete;
    LocksRig& operator=(const LocksRig&) = delete;

    engine::Scene& Scene() { return rig.scenes.ActiveScene(); }
    void StepSeconds(double seconds) { rig.StepSeconds(seconds); }
    MainGame::Events::EventList Record(const std::string& name) {
        return {std::make_shared<hush_test::RecordEvent>(log, name)};
    }
    [[nodiscard]] bool Warned(const std::string& text) const {
        for (const auto& message : rig.log.Messages(engine::LogType::Warning))
            if (message.find(text) != std::string::npos) return true;
        return false;
    }

    // A door named `name` with one leaf and recorded locked actions ("<name> locked").
    template <class Door = MainGame::Interaction::OpenInteraction, class... Extra>
    Door& AddDoor(const std::string& name, OpeningState state, Extra&&... extra) {
        auto& object = Scene().CreateGameObject(name);
        auto& leafObject = Scene().CreateGameObject(name + "Leaf", &object.transform());
        MainGame::Interaction::Opening::Settings leaf;
        leaf.localRotation = {0, 90, 0};
        leaf.defaultDuration = 1;
        MainGame::Interaction::OpenInteraction::Settings settings;
        settings.opening = {&leafObject.AddComponent<MainGame::Interaction::Opening>(std::move(leaf))};
        settings.stateTitle = state;
        settings.lockedInteraction = Record(name + " locked");
        return object.AddComponent<Door>(std::move(settings), std::forward<Extra>(extra)...);
    }

    // Two-sided doors act for the player as a door agent, which the scene's container injects; a door that
    // asks for none is left alone.
    template <class Door>
    void GivePlayerTo(Door& door) {
        if constexpr (requires { door.Inject(std::shared_ptr<MainGame::Interaction::IDoorsOpening>{}); }) {
            door.Inject(
                std::shared_ptr<MainGame::Interaction::IDoorsOpening>(std::shared_ptr<void>{}, player.get()));
        }
    }

    std::vector<std::string> log;  // before the rig: the scene's objects write to it
    hush_test::PlayerRig rig;
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    RecordingHands hands{log};
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    std::unique_ptr<MainGame::Character::Player> player;
};

}  // namespace locks_test
