#pragma once
// A beehive: a danger zone of bees round it and an obstacle that keeps the antagonist off. Its own use does
// nothing but raise OnInteracted; a throw drops it (HiveContact), and a hive saved as used up comes back
// with its bees gone.
//
//   {"type": "Hive", "_beesAura": "Hive/Aura", "_particlesZone": "Hive/Particles", "_obstacle": "Hive/Block",
//    "_dangerZone": "Hive/Zone:DeathZone", "_killBeesAnimation": "Smoke:CutScenePlayer",
//    "_killDroppedBeesAnimation": "SmokeGround:CutScenePlayer", "_startInteraction": [...],
//    "_endInteraction": [...], "_invalidInteraction": [...]}

#include <utility>

#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/death/DeathZone.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/interaction/DisposeInteraction.h"

namespace MainGame::Interaction {

class Hive final : public DisposeInteraction {
public:
    HUSH_CLONABLE(Hive)
    static void Describe(engine::Fields<Hive>& f) {
        f.Base<DisposeInteraction>()
            .Ref("_beesAura", &Hive::_beesAura)
            .Ref("_particlesZone", &Hive::_particlesZone)
            .Ref("_obstacle", &Hive::_obstacle)
            .Ref("_dangerZone", &Hive::_dangerZone)
            .Ref("_killBeesAnimation", &Hive::_killBeesAnimation)
            .Ref("_killDroppedBeesAnimation", &Hive::_killDroppedBeesAnimation)
            .Field("_startInteraction", &Hive::_startInteraction)
            .Field("_endInteraction", &Hive::_endInteraction)
            .Field("_invalidInteraction", &Hive::_invalidInteraction);
    }

    struct Parts {
        engine::Ref<engine::GameObject> beesAura;
        engine::Ref<engine::GameObject> particlesZone;
        engine::Ref<engine::GameObject> obstacle;
        engine::Ref<DeathZone> dangerZone;
        Events::EventList startInteraction;
        Events::EventList endInteraction;
    };

    Hive() = default;
    explicit Hive(Parts parts)
        : _beesAura(std::move(parts.beesAura)),
          _particlesZone(std::move(parts.particlesZone)),
          _obstacle(std::move(parts.obstacle)),
          _dangerZone(std::move(parts.dangerZone)),
          _startInteraction(std::move(parts.startInteraction)),
          _endInteraction(std::move(parts.endInteraction)) {}
    // A copy has the settings; it hangs until it is hit.
    Hive(const Hive& other)
        : DisposeInteraction(other),
          _beesAura(other._beesAura),
          _particlesZone(other._particlesZone),
          _obstacle(other._obstacle),
          _dangerZone(other._dangerZone),
          _killBeesAnimation(other._killBeesAnimation),
          _killDroppedBeesAnimation(other._killDroppedBeesAnimation),
          _startInteraction(other._startInteraction),
          _endInteraction(other._endInteraction),
          _invalidInteraction(other._invalidInteraction) {}
    void OnCloned(const engine::CloneMap& map) override;

    // Set by the hive's contact when a throw brings it down.
    [[nodiscard]] bool IsDropped() const { return _isDropped; }
    void SetIsDropped(bool dropped) { _isDropped = dropped; }

    // The start events, the danger zone and the obstacle off, the cutscene played to its end, then the
    // aura and the particles off and the end events. Nothing in the game calls it yet: scenes that smoke
    // the bees out would, with the dropped or hanging hive's cutscene.
    engine::Task<> KillBees(Cutscenes::CutScenePlayer& cutscene);

protected:
    // Using the hive does nothing of its own (OnInteracted is raised).
    void OnInteract(Character::Player&) override {}
    // Unusable, with the bees' aura, danger zone, obstacle and particles off.
    void OnDisposeInitialize() override;

private:
    static void Hide(const engine::Ref<engine::GameObject>& object);

    engine::Ref<engine::GameObject> _beesAura;
    engine::Ref<engine::GameObject> _particlesZone;
    engine::Ref<engine::GameObject> _obstacle;
    engine::Ref<DeathZone> _dangerZone;
    engine::Ref<Cutscenes::CutScenePlayer> _killBeesAnimation;
    engine::Ref<Cutscenes::CutScenePlayer> _killDroppedBeesAnimation;
    Events::EventList _startInteraction;
    Events::EventList _endInteraction;
    Events::EventList _invalidInteraction;
    bool _isDropped = false;
};

}  // namespace MainGame::Interaction
