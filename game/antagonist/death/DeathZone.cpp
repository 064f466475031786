/*
 * Turns the player's entry into a trigger into a kill request. The subscription lasts from
 * OnEnable to OnDisable, and each entry hands KillPlayer the death type with a function that
 * starts the animation. Construct has to come before the first entry.
 */
#include "game/antagonist/death/DeathZone.h"

#include <utility>

#include "engine/core/Exception.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/antagonist/KillPlayer.h"

namespace MainGame {

void DeathZone::OnCloned(const engine::CloneMap& map) {
    map.Remap(_trigger);
    map.Remap(_deathAnimation);
    map.Remap(_messageTrigger);
}

void DeathZone::Construct(std::shared_ptr<KillPlayer> killPlayer) {
    _killPlayer = std::move(killPlayer);
}

void DeathZone::SetActive(bool active) {
    gameObject().SetActive(active);
    // The message trigger is reached through its own reference, so it is switched separately from
    // the zone's object.
    if (IActivatable* message = _messageTrigger.Get()) message->SetActive(active);
}

void DeathZone::OnEnable() {
    if (Interaction::PlayerTrigger* trigger = _trigger.Get())
        _enter = trigger->OnEnter.Connect([this](Character::PlayerBody&) { EnterTrigger(); });
}

void DeathZone::OnDisable() {
    _enter.Reset();
}

void DeathZone::EnterTrigger() {
    if (!_killPlayer)
        throw engine::InvalidOperationException("DeathZone " + name() + ": Construct was not called");
    // The function captures copies instead of the zone, so it does not need the zone to be alive
    // when KillPlayer runs it. A missing animation therefore throws there, not here.
    engine::Ref<Animations::BaseAnimation> animation = _deathAnimation;
    const std::string zone = name();
    _killPlayer->Kill(_deathType, [animation, zone](engine::CancellationToken token) -> engine::Task<> {
        Animations::BaseAnimation* play = animation.Get();
        if (!play) throw engine::InvalidOperationException("DeathZone " + zone + ": no death animation");
        return play->Play(std::move(token));
    });
}

}  // namespace MainGame
