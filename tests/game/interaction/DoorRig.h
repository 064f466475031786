#pragma once
// A world for doors and openings: the player rig (a real Player to use doors with), an event action that
// records its name, and helpers that build a door whose leaf swings 90 degrees about Y in 1 s.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../player/PlayerRig.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Transform.h"
#include "game/core/events/IEvent.h"
#include "game/interaction/OpenInteraction.h"
#include "game/interaction/Opening.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "support/RecordEvent.h"

namespace hush_test {

class DoorRig : public ::testing::Test {
protected:
    using OpeningState = MainGame::States::Opening::OpeningState;

    DoorRig() {
        auto& scene = rig.scenes.ActiveScene();
        shake = &scene.CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
        player = std::make_unique<MainGame::Character::Player>(input, *rig.bindings, hands, nullptr, *shake,
                                                               sound, phrases);
    }
    ~DoorRig() override { player->Dispose(); }

    MainGame::Events::EventList Record(const std::string& name) {
        return {std::make_shared<RecordEvent>(log, name)};
    }

    // A leaf under `parent` (or at the root) at the identity pose: 90 degrees about Y over 1 s.
    MainGame::Interaction::Opening& AddLeaf(engine::GameObject* parent, const std::string& name,
                                            float duration = 1) {
        auto& object = rig.scenes.ActiveScene().CreateGameObject(name);
        if (parent) object.transform().SetParent(&parent->transform(), false);
        MainGame::Interaction::Opening::Settings settings;
        settings.localPosition = {0, 0, 0};
        settings.localRotation = {0, 90, 0};
        settings.defaultDuration = duration;
        settings.openInteraction = Record(name + " open");
        settings.closeInteraction = Record(name + " close");
        return object.AddComponent<MainGame::Interaction::Opening>(std::move(settings));
    }

    // A door with one leaf and recorded door-level actions, state changes and ended transitions.
    template <class Door = MainGame::Interaction::OpenInteraction>
    Door& AddDoor(OpeningState state, bool withObstacle = false) {
        auto& object = rig.scenes.ActiveScene().CreateGameObject("Door");
        if (withObstacle) object.AddComponent<engine::NavMeshObstacle>().SetEnabled(false);
        leaf = &AddLeaf(&object, "Leaf");
        MainGame::Interaction::OpenInteraction::Settings settings;
        settings.opening = {leaf};
        settings.stateTitle = state;
        settings.openInteraction = Record("door open");
        settings.closeInteraction = Record("door close");
        settings.lockedInteraction = Record("door locked");
        auto& door = object.AddComponent<Door>(std::move(settings));
        door.OnChangeState().Subscribe([this](OpeningState s) { changes.push_back(s); });
        door.OnAnimationEnded.Subscribe([this] { ++ended; });
        return door;
    }

    // The leaf's turn from its closed pose, in degrees (0 closed, 90 open).
    [[nodiscard]] float LeafAngle() const {
        return engine::Rotation::Angle(leaf->transform().localRotation(), engine::Rotation::identity);
    }
    void StepSeconds(double seconds) { rig.StepSeconds(seconds); }
    void Clear() {
        log.clear();
        changes.clear();
        ended = 0;
    }

    PlayerRig rig;
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    MainGame::Character::EmptyHands hands;
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    std::unique_ptr<MainGame::Character::Player> player;

    MainGame::Interaction::Opening* leaf = nullptr;
    std::vector<std::string> log;
    std::vector<OpeningState> changes;
    int ended = 0;
};

}  // namespace hush_test
