#pragma once
// An energy wall: while on, its collider blocks the player and its particles spark; the antagonist walks
// through. Touches are reported to whoever listens: the player's only while the wall is on and its cooldown
// has passed, the antagonist's always.
//
//   {"type": "PlayerWall", "_playerTrigger": "<PlayerTrigger>", "_antagonistTrigger": "<AntagonistTrigger>",
//    "_collider": "<GameObject>", "_particles": [...], "_playerTouchCooldown": 1,
//    "_touchEvents": [...], "_endTouchEvents": [...]}

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/zones/AntagonistTrigger.h"
#include "game/core/events/IEvent.h"
#include "game/interaction/PlayerTrigger.h"

namespace MainGame::Character {
class PlayerBody;
}

namespace MainGame::Traps {

class PlayerWall final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PlayerWall>& f) {
        f.Ref("_playerTrigger", &PlayerWall::_playerTrigger)
            .Ref("_antagonistTrigger", &PlayerWall::_antagonistTrigger)
            .Ref("_collider", &PlayerWall::_collider)
            .Ref("_particles", &PlayerWall::_particles)
            .Field("_playerTouchCooldown", &PlayerWall::_playerTouchCooldown)
            .Field("_touchEvents", &PlayerWall::_touchEvents)
            .Field("_endTouchEvents", &PlayerWall::_endTouchEvents);
    }

    PlayerWall() = default;
    // The settings, not the listeners or the state.
    PlayerWall(const PlayerWall& other)
        : Behaviour(other),
          _playerTrigger(other._playerTrigger),
          _antagonistTrigger(other._antagonistTrigger),
          _collider(other._collider),
          _particles(other._particles),
          _playerTouchCooldown(other._playerTouchCooldown),
          _touchEvents(other._touchEvents),
          _endTouchEvents(other._endTouchEvents) {}
    HUSH_CLONABLE(PlayerWall)
    void OnCloned(const engine::CloneMap& map) override;

    engine::Event<> OnPlayerTouch;
    engine::Event<> OnAntagonistTouch;

    // On or off: the collider's object and the particles' emission follow.
    void SetActive(bool active);
    // A counted player touch, while on and past the cooldown.
    void PlayerTouch(Character::PlayerBody& playerBody);
    void EnemyTouch(AntagonistBrain::AntagonistBody& antagonistBody);
    // The next player touch counts at once.
    void Initialize();
    // The cooldown starts now.
    void PlayCooldown();
    void InvokeStartEvents();
    void InvokeEndEvents();

    [[nodiscard]] bool IsAvailable() const { return _isAvailable; }
    [[nodiscard]] float PlayerTouchCooldown() const { return _playerTouchCooldown; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Interaction::PlayerTrigger> _playerTrigger;
    engine::Ref<Interaction::AntagonistTrigger> _antagonistTrigger;
    engine::Ref<engine::GameObject> _collider;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    float _playerTouchCooldown = 0;
    Events::EventList _touchEvents;
    Events::EventList _endTouchEvents;
    bool _isAvailable = false;
    float _lastTouchTime = 0;
    engine::Subscription _playerEnter;
    engine::Subscription _antagonistEnter;
};

}  // namespace MainGame::Traps
