#pragma once
// Arms a teleport trigger when the player's abduction wake-up has played or when the antagonist walks
// into `_enableTrigger`, and disarms it when the antagonist walks out of `_disableTrigger` (entering that
// one does nothing).
//
//   {"type": "EnableTeleport", "_enableTrigger": "Yard/Arm:AntagonistTrigger",
//    "_disableTrigger": "Yard/Disarm:AntagonistTrigger", "_teleport": "Gate:TeleportAntagonist"}

#include <memory>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/PlayerAbduction.h"
#include "game/antagonist/zones/AntagonistTrigger.h"
#include "game/antagonist/zones/TeleportAntagonist.h"

namespace MainGame::AntagonistBrain {

class EnableTeleport final : public engine::Behaviour {
public:
    HUSH_CLONABLE(EnableTeleport)
    static void Describe(engine::Fields<EnableTeleport>& f) {
        f.Ref("_enableTrigger", &EnableTeleport::_enableTrigger)
            .Ref("_disableTrigger", &EnableTeleport::_disableTrigger)
            .Ref("_teleport", &EnableTeleport::_teleport);
    }

    EnableTeleport() = default;
    EnableTeleport(engine::Ref<Interaction::AntagonistTrigger> enableTrigger,
                   engine::Ref<Interaction::AntagonistTrigger> disableTrigger,
                   engine::Ref<TeleportAntagonist> teleport)
        : _enableTrigger(std::move(enableTrigger)),
          _disableTrigger(std::move(disableTrigger)),
          _teleport(std::move(teleport)) {}
    // A copy has the settings, no abduction and no subscriptions.
    EnableTeleport(const EnableTeleport& other)
        : engine::Behaviour(other),
          _enableTrigger(other._enableTrigger),
          _disableTrigger(other._disableTrigger),
          _teleport(other._teleport) {}
    void OnCloned(const engine::CloneMap& map) override;

    // Before the component is first enabled (the container injects before it switches objects on).
    void Construct(std::shared_ptr<PlayerAbduction> abduction);

    void Enable();
    void Enable(AntagonistBody& body);
    void Disable(AntagonistBody& body);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetArmed(bool armed);

    engine::Ref<Interaction::AntagonistTrigger> _enableTrigger;
    engine::Ref<Interaction::AntagonistTrigger> _disableTrigger;
    engine::Ref<TeleportAntagonist> _teleport;
    std::shared_ptr<PlayerAbduction> _abduction;
    engine::Subscription _abductAnimationEnd;
    engine::Subscription _enter;
    engine::Subscription _exit;
};

}  // namespace MainGame::AntagonistBrain
