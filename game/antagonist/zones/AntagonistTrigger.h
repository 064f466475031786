#pragma once
// A volume that knows whether the antagonist is inside. The body counts when it sits on the entering
// collider's own object; there is no validation, so each of the antagonist's colliders raises its own
// OnEnter and OnExit.
//
//   {"type": "AntagonistTrigger"}   beside a trigger collider

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/interaction/ComponentTrigger.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::Interaction {

class AntagonistTrigger final : public Environment::ComponentTrigger<AntagonistBrain::AntagonistBody> {
public:
    HUSH_CLONABLE(AntagonistTrigger)
    static void Describe(engine::Fields<AntagonistTrigger>&) {}

    AntagonistTrigger() = default;
    AntagonistTrigger(const AntagonistTrigger& other) : ComponentTrigger(other) {}

    [[nodiscard]] bool StayInTrigger() const { return _stayInTrigger; }

protected:
    [[nodiscard]] AntagonistBrain::AntagonistBody* TryGetComponent(engine::Collider& collider) const override;
    void Enter(AntagonistBrain::AntagonistBody&) override { _stayInTrigger = true; }
    void Exit(AntagonistBrain::AntagonistBody&) override { _stayInTrigger = false; }

private:
    bool _stayInTrigger = false;
};

}  // namespace MainGame::Interaction
