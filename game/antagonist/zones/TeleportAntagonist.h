#pragma once
// Puts the antagonist at `_teleportPoint` (position and rotation) as soon as the player walks into
// `_trigger`, while armed. Armed is the component's enabled flag: the content decides whether it starts
// armed, and EnableTeleport flips it. The antagonist lands on the navigation mesh within half a unit of the
// point; with no mesh there only its rotation changes ("Cant move agent").
//
//   {"type": "TeleportAntagonist", "enabled": false, "_trigger": "Gate/Volume:PlayerTrigger",
//    "_teleportPoint": "Gate/AntagonistPoint"}

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/interaction/PlayerTrigger.h"

namespace MainGame::AntagonistBrain {

class AntagonistBody;

class TeleportAntagonist final : public engine::Behaviour {
public:
    HUSH_CLONABLE(TeleportAntagonist)
    static void Describe(engine::Fields<TeleportAntagonist>& f) {
        f.Ref("_trigger", &TeleportAntagonist::_trigger)
            .Ref("_teleportPoint", &TeleportAntagonist::_teleportPoint);
    }

    TeleportAntagonist() = default;
    TeleportAntagonist(engine::Ref<Interaction::PlayerTrigger> trigger,
                       engine::Ref<engine::Transform> teleportPoint)
        : _trigger(std::move(trigger)), _teleportPoint(std::move(teleportPoint)) {}
    // A copy has the settings, no antagonist and no subscription.
    TeleportAntagonist(const TeleportAntagonist& other)
        : engine::Behaviour(other), _trigger(other._trigger), _teleportPoint(other._teleportPoint) {}
    void OnCloned(const engine::CloneMap& map) override;

    void Construct(AntagonistBody& antagonist);

    // engine::InvalidOperationException before Construct or without a teleport point.
    void Teleport(Character::PlayerBody& playerBody);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Interaction::PlayerTrigger> _trigger;
    engine::Ref<engine::Transform> _teleportPoint;
    engine::Ref<AntagonistBody> _antagonist;
    engine::Subscription _enter;
};

}  // namespace MainGame::AntagonistBrain
