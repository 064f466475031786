#pragma once
// A trigger volume that slows the antagonist while it is inside. The antagonist's several colliders count
// as one: the first one in slows it, the last one out restores its speed. The count is not reset when the
// antagonist is placed elsewhere, so one taken out without an exit stays counted.
//
//   {"type": "AntagonistSlowZone"}   beside a trigger collider; Construct gives it the speed service

#include "engine/scene/Component.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/speed/ChangeAntagonistSpeed.h"
#include "game/interaction/ComponentTrigger.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::AntagonistBrain {

class AntagonistSlowZone final : public Environment::ComponentTrigger<AntagonistBody> {
public:
    HUSH_CLONABLE(AntagonistSlowZone)
    static void Describe(engine::Fields<AntagonistSlowZone>&) {}

    AntagonistSlowZone() = default;
    // A copy has no speed service and nothing counted.
    AntagonistSlowZone(const AntagonistSlowZone& other) : ComponentTrigger(other) {}

    void Construct(ChangeAntagonistSpeed& antagonistSpeed) { _antagonistSpeed = &antagonistSpeed; }

    [[nodiscard]] int CollisionsCount() const { return _collisionsCount; }

protected:
    // The antagonist's body on the object of the rigid body the collider is attached to; none without one.
    [[nodiscard]] AntagonistBody* TryGetComponent(engine::Collider& collider) const override;
    // Throw engine::InvalidOperationException before Construct when they would change the speed.
    void Enter(AntagonistBody& body) override;
    void Exit(AntagonistBody& body) override;

private:
    // A scene service: outlives the scene's objects.
    ChangeAntagonistSpeed* _antagonistSpeed = nullptr;
    int _collisionsCount = 0;
};

}  // namespace MainGame::AntagonistBrain
