/*
 * Carries out the steps shared by restore places: Restore moves the characters at once, and
 * PlayAnimation hands the place's own _events to the derived OnRestore. Derived scenes come back
 * here through PlayThenInvoke, which plays a cutscene to its end and then runs those events.
 */
#include "game/antagonist/restore/BaseRestore.h"

#include "engine/content/Fields.h"
#include "engine/core/Exception.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/scene/Instantiate.h"
#include "game/antagonist/Antagonist.h"
#include "game/core/ExtensionUtilities.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/player/Player.h"

namespace MainGame {

void BaseRestore::OnCloned(const engine::CloneMap& map) {
    map.Remap(_playerPoint);
    for (auto& point : _antagonistTeleport) map.Remap(point);
    engine::CloneValues(_events, map);
}

void BaseRestore::Restore(AntagonistBrain::Antagonist* antagonist, Character::Player& player) {
    engine::Transform* point = _playerPoint.Get();
    if (!point) throw engine::InvalidOperationException("Restore place " + name() + " has no player point");
    player.SetPositionAndRotation(point->position(), point->rotation());
    if (engine::Transform* cameraPoint = player.CameraPoint())
        cameraPoint->SetLocalRotation(engine::Rotation::identity);
    if (!antagonist || antagonist->EnemyState() == AntagonistBrain::States::EnemyState::Disabled) return;
    // Empty references are dropped before the draw, so a destroyed point can't be chosen. With
    // three points and one gone, the index is drawn from 0 and 1.
    std::vector<engine::Transform*> points;
    for (const auto& teleport : _antagonistTeleport)
        if (engine::Transform* alive = teleport.Get()) points.push_back(alive);
    if (points.empty()) return;
    const engine::Transform& chosen =
        *points[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())))];
    antagonist->SetPositionAndRotation(chosen);
}

engine::Task<> BaseRestore::PlayAnimation(engine::CancellationToken token) {
    auto play = OnRestore(std::move(token), _events);
    co_await play;
}

engine::Task<> BaseRestore::PlayThenInvoke(Cutscenes::CutScenePlayer* cutscene, const char* missing,
                                           engine::CancellationToken token, const Events::EventList& events) {
    if (!cutscene)
        throw engine::InvalidOperationException("Restore place " + name() + " has no " +
                                                std::string(missing));
    // Taken before the wait because the place may be destroyed while the cutscene plays. `events`
    // can refer to the place's own list, which would go with it, so life is checked before the
    // list is touched.
    const auto life = Life();
    auto play = cutscene->Play();
    co_await play;
    if (!life->alive || token.IsCancellationRequested()) co_return;
    Extensions::ExtensionUtilities::Invoke(events);
}

}  // namespace MainGame
