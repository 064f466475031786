#pragma once
// A world for the timed and latched doors: the player rig with a real Player (the doors' agent and actor),
// event actions that record their names, and a door leaf that swings 90 degrees about Y in 1 s.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../player/PlayerRig.h"
#include "engine/math/Math.h"
#include "game/core/events/IEvent.h"
#include "game/interaction/Opening.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "support/RecordEvent.h"

namespace doors_tests {

struct DoorsRig {
    DoorsRig() {
        auto& scene = rig.scenes.ActiveScene();
        shake = &scene.CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
        player = std::make_unique<MainGame::Character::Player>(input, *rig.bindings, hands, nullptr, *shake,
                                                               sound, phrases);
    }
    ~DoorsRig() { player->Dispose(); }
    DoorsRig(const DoorsRig&) = delete;
    DoorsRig& operator=(const DoorsRig&) = delete;

    // The player as the container gives it; the rig owns it.
    [[nodiscard]] std::shared_ptr<MainGame::Character::Player> SharedPlayer() const {
        return {std::shared_ptr<void>(), player.get()};
    }
    MainGame::Events::EventList Record(const std::string& name) {
        return {std::make_shared<hush_test::RecordEvent>(log, name)};
    }
    engine::GameObject& Create(const std::string& name) {
        return rig.scenes.ActiveScene().CreateGameObject(name);
    }

    // A leaf under `parent` at the identity pose: 90 degrees about Y over 1 s.
    MainGame::Interaction::Opening& AddLeaf(engine::GameObject& parent) {
        auto& object = Create("Leaf");
        object.transform().SetParent(&parent.transform(), false);
        MainGame::Interaction::Opening::Settings settings;
        settings.localRotation = {0, 90, 0};
        settings.defaultDuration = 1;
        leaf = &object.AddComponent<MainGame::Interaction::Opening>(std::move(settings));
        return *leaf;
    }
    // Degrees from the leaf's pose to a turn of `yaw` about Y (0 closed, 90 or -90 open).
    [[nodiscard]] float LeafTo(float yaw) const {
        return engine::Rotation::Angle(leaf->transform().localRotation(), engine::Rotation::Euler(0, yaw, 0));
    }
    void StepSeconds(double seconds) { rig.StepSeconds(seconds); }

    hush_test::PlayerRig rig;
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    MainGame::Character::EmptyHands hands;
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    std::unique_ptr<MainGame::Character::Player> player;
    MainGame::Interaction::Opening* leaf = nullptr;
    std::vector<std::string> log;
};

}  // namespace doors_tests
