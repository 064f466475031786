#pragma once
// What both render zones share: the viewpoint's tag, the start-up wait, and their doors' subscriptions.

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/Subscriptions.h"
#include "game/interaction/MeshActiveOpening.h"
#include "game/interaction/Opening.h"
#include "game/interaction/OpeningSubscription.h"

namespace Utils::RenderZones {

inline constexpr const char* kViewpointTag = "RenderController";
inline constexpr float kStartDelay = 1.0f;  // seconds of game time before the first check

using DoorHandler = std::function<void(const MainGame::Interaction::IOpening&)>;

// One subscription per present door, the plain doors first.
inline void SubscribeDoors(
    MainGame::Events::Subscriptions& subscriptions,
    const std::vector<engine::Ref<MainGame::Interaction::Opening>>& doors,
    const std::vector<engine::Ref<MainGame::Interaction::MeshActiveOpening>>& meshActiveDoors,
    const DoorHandler& opened, const DoorHandler& closed) {
    auto subscribe = [&](MainGame::Interaction::IOpening& door) {
        MainGame::Interaction::IOpening* watched =
            &door;  // raised only by the door itself, so alive when called
        subscriptions.Add(std::make_shared<Extensions::Event::OpeningSubscription>(
            door, [opened, watched] { opened(*watched); }, [closed, watched] { closed(*watched); }));
    };
    for (const auto& door : doors)
        if (auto* opening = door.Get()) subscribe(*opening);
    for (const auto& door : meshActiveDoors)
        if (auto* opening = door.Get()) subscribe(*opening);
}

}  // namespace Utils::RenderZones
