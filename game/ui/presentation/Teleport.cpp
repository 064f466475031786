/*
 * Moves the player between two points by a distance check in each Update. Awake looks the player
 * up once by tag; Update compares its position with both points and hands the opposite one to
 * MoveTo, which clears canTeleport and starts CoolDown. CoolDown sets canTeleport again after the
 * wait, and OnDestroy cancels that wait through the token source.
 */
#include "game/ui/presentation/Teleport.h"

#include <cmath>

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "game/core/AsyncExtensions.h"

namespace MainGame::Animations {

using Extensions::Async::AsyncExtensions;

namespace {

// Depth-first, an object before its children. An inactive object ends the search of its whole
// branch, since nothing under it can be active in the hierarchy.
engine::GameObject* FindActiveWithTag(engine::Transform& node, std::string_view tag) {
    engine::GameObject& object = node.gameObject();
    if (!object.activeInHierarchy()) return nullptr;
    if (object.CompareTag(tag)) return &object;
    for (int i = 0; i < node.childCount(); ++i) {
        if (engine::GameObject* found = FindActiveWithTag(node.GetChild(i), tag)) return found;
    }
    return nullptr;
}

// The first active object with the tag: the loaded scenes in order, then the surviving one.
engine::GameObject* FindWithTag(const engine::SceneManager& scenes, std::string_view tag) {
    auto search = [tag](const engine::Scene& scene) -> engine::GameObject* {
        for (int i = 0; i < scene.rootCount(); ++i) {
            if (engine::GameObject* found = FindActiveWithTag(scene.GetRootAt(i).transform(), tag))
                return found;
        }
        return nullptr;
    };
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        if (engine::GameObject* found = search(scenes.GetSceneAt(i))) return found;
    }
    return search(scenes.DontDestroyOnLoadScene());
}

}  // namespace

void Teleport::OnCloned(const engine::CloneMap& map) {
    map.Remap(teleportPoint1);
    map.Remap(teleportPoint2);
}

void Teleport::Awake() {
    if (engine::GameObject* found = FindWithTag(engine::SceneManager::Current(), "Player")) {
        player = found->transform();
    } else {
        engine::Log::Error("Игрок с тегом 'Player' не найден!", this);
    }
}

void Teleport::Update() {
    if (!canTeleport || !player) return;
    const engine::Vector3 position = player->position();
    // Missing points are content errors: named by Required, logged by the frame.
    engine::Transform& point1 = engine::Required(teleportPoint1, "Teleport", "teleportPoint1");
    engine::Transform& point2 = engine::Required(teleportPoint2, "Teleport", "teleportPoint2");
    // The comparison is strict and point1 is tested first: with both points within reach, the
    // player goes to point2.
    if (engine::Vector::Distance(position, point1.position()) < teleportDistance) {
        MoveTo(point2);
    } else if (engine::Vector::Distance(position, point2.position()) < teleportDistance) {
        MoveTo(point1);
    }
}

void Teleport::MoveTo(const engine::Transform& point) {
    player->SetPosition(point.position());
    // Cleared in the same call as the move; otherwise the next Update would find the player at the
    // other point and send it back.
    canTeleport = false;
    _token = AsyncExtensions::Refresh(std::move(_token));
    CoolDown(_token->Token()).Forget();
}

engine::Task<> Teleport::CoolDown(engine::CancellationToken token) {
    // 1.5 seconds give 1500 ms; zero, negative, infinite and NaN values give 0.
    const int ms = std::isfinite(teleportCooldown) && teleportCooldown > 0
                       ? static_cast<int>(static_cast<double>(teleportCooldown) * 1000.0)
                       : 0;
    try {
        co_await engine::DelayMs(ms, token);
    } catch (const engine::OperationCanceledException&) {
        // canTeleport is left alone here: only a wait that runs to its end may reopen the pair.
        co_return;
    }
    canTeleport = true;
}

void Teleport::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

}  // namespace MainGame::Animations
