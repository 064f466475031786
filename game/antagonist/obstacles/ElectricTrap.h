#pragma once
// One electric trap on the floor: while it is live its sparks show and the player's body walking into its
// trigger raises OnTouched. The activator switches it and runs its designer lists around a shock.
//
//   {"type": "ElectricTrap", "_playerTrigger": "<PlayerTrigger>", "_particles": ["<ParticleSystem>", ...],
//    "_touchEvents": [...], "_endTouchEvents": [...]}

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/events/IEvent.h"
#include "game/interaction/PlayerTrigger.h"

namespace MainGame::Character {
class PlayerBody;
}

namespace MainGame::Traps {

class ElectricTrap final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ElectricTrap>& f) {
        f.Ref("_playerTrigger", &ElectricTrap::_playerTrigger)
            .Ref("_particles", &ElectricTrap::_particles)
            .Field("_touchEvents", &ElectricTrap::_touchEvents)
            .Field("_endTouchEvents", &ElectricTrap::_endTouchEvents);
    }

    ElectricTrap() = default;
    // The settings, not the listeners or the state.
    ElectricTrap(const ElectricTrap& other)
        : Behaviour(other),
          _playerTrigger(other._playerTrigger),
          _particles(other._particles),
          _touchEvents(other._touchEvents),
          _endTouchEvents(other._endTouchEvents) {}
    HUSH_CLONABLE(ElectricTrap)
    void OnCloned(const engine::CloneMap& map) override;

    // The player walked into the live trap.
    engine::Event<> OnTouched;

    // Raises OnTouched while live.
    void Touch(Character::PlayerBody& playerBody);
    // Live or not; the sparks' emission follows.
    void SetActive(bool active);
    void InvokeStartEvents();
    void InvokeEndEvents();

    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] bool Destroyed() const { return _destroyed; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _destroyed = true; }

private:
    engine::Ref<Interaction::PlayerTrigger> _playerTrigger;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    Events::EventList _touchEvents;
    Events::EventList _endTouchEvents;
    engine::Subscription _enter;
    bool _isActive = false;
    bool _destroyed = false;
};

}  // namespace MainGame::Traps
