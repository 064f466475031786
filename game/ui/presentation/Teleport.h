#pragma once
// A pair of teleport points: a player that comes closer than teleportDistance to one point is moved to the
// other, then the pair rests teleportCooldown seconds of game time, so a player who arrives within reach of
// the other point stays there until the rest ends. The player is the object tagged "Player" when the
// component is created.
//
// Content ("type": "Teleport"): "teleportPoint1", "teleportPoint2" (transforms), "teleportDistance" (2),
// "teleportCooldown" (seconds, 1), "canTeleport" (true).

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace MainGame::Animations {

class Teleport final : public engine::Behaviour {
public:
    Teleport() = default;
    Teleport(engine::Transform& point1, engine::Transform& point2)
        : teleportPoint1(point1), teleportPoint2(point2) {}
    // A copy has the points and settings; it looks for the player itself.
    Teleport(const Teleport& other)
        : engine::Behaviour(other),
          teleportPoint1(other.teleportPoint1),
          teleportPoint2(other.teleportPoint2),
          teleportDistance(other.teleportDistance),
          teleportCooldown(other.teleportCooldown),
          canTeleport(other.canTeleport) {}
    HUSH_CLONABLE(Teleport)
    void OnCloned(const engine::CloneMap& map) override;

    static void Describe(engine::Fields<Teleport>& f) {
        f.Ref("teleportPoint1", &Teleport::teleportPoint1)
            .Ref("teleportPoint2", &Teleport::teleportPoint2)
            .Field("teleportDistance", &Teleport::teleportDistance)
            .Field("teleportCooldown", &Teleport::teleportCooldown)
            .Field("canTeleport", &Teleport::canTeleport);
    }

    engine::Ref<engine::Transform> teleportPoint1;
    engine::Ref<engine::Transform> teleportPoint2;
    float teleportDistance = 2;
    float teleportCooldown = 1;
    engine::Ref<engine::Transform> player;
    bool canTeleport = true;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MoveTo(const engine::Transform& point);
    engine::Task<> CoolDown(engine::CancellationToken token);

    std::unique_ptr<engine::CancellationTokenSource> _token =
        std::make_unique<engine::CancellationTokenSource>();
};

}  // namespace MainGame::Animations
