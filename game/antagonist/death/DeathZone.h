#pragma once
// A lethal area (steam, a fan): the player's body entering its trigger kills the player with the zone's
// death type and death animation, on every entry while the zone is enabled and active.
//
//   {"type": "DeathZone", "_trigger": "Steam:PlayerTrigger", "_deathAnimation": "Steam:ScreenFade",
//    "_messageTrigger": "SteamWarning:ActivateSceneObjects", "_deathType": "Steam"}
//
// The message trigger is optional; Construct gives the zone the scene's KillPlayer.

#include <memory>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/IActivatable.h"
#include "game/core/animation/BaseAnimation.h"
#include "game/game_state/DeathTypes.h"
#include "game/interaction/PlayerTrigger.h"

namespace MainGame {

class KillPlayer;

class DeathZone final : public engine::Behaviour {
public:
    HUSH_CLONABLE(DeathZone)
    static void Describe(engine::Fields<DeathZone>& f) {
        f.Ref("_trigger", &DeathZone::_trigger)
            .Ref("_deathAnimation", &DeathZone::_deathAnimation)
            .Ref("_messageTrigger", &DeathZone::_messageTrigger)
            .Field("_deathType", &DeathZone::_deathType);
    }

    DeathZone() = default;
    DeathZone(engine::Ref<Interaction::PlayerTrigger> trigger,
              engine::Ref<Animations::BaseAnimation> deathAnimation, engine::Ref<IActivatable> messageTrigger,
              DeathType deathType)
        : _trigger(std::move(trigger)),
          _deathAnimation(std::move(deathAnimation)),
          _messageTrigger(std::move(messageTrigger)),
          _deathType(deathType) {}
    // A copy has the settings, no KillPlayer and no subscription.
    DeathZone(const DeathZone& other)
        : engine::Behaviour(other),
          _trigger(other._trigger),
          _deathAnimation(other._deathAnimation),
          _messageTrigger(other._messageTrigger),
          _deathType(other._deathType) {}
    void OnCloned(const engine::CloneMap& map) override;

    void Construct(std::shared_ptr<KillPlayer> killPlayer);

    // The zone's object and, when there is one, its message trigger, on or off together.
    void SetActive(bool active);

    [[nodiscard]] DeathType Type() const { return _deathType; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // engine::InvalidOperationException before Construct.
    void EnterTrigger();

    engine::Ref<Interaction::PlayerTrigger> _trigger;
    engine::Ref<Animations::BaseAnimation> _deathAnimation;
    engine::Ref<IActivatable> _messageTrigger;
    DeathType _deathType = DeathType::Catch;
    std::shared_ptr<KillPlayer> _killPlayer;
    engine::Subscription _enter;
};

}  // namespace MainGame
