#pragma once
// One attentiveness level as the designers tune it: the multipliers it puts on the antagonist's senses and
// speed, how long it lasts, and which level follows when the time is over or the behaviour state changes.
// Content: a configuration asset "Attentiveness"; its transitions are a list of {"Key": EnemyState,
// "Value": AttentivenessType} entries (an editor dictionary), the first entry for a state counting.

#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "game/antagonist/states/EnemyState.h"
#include "game/antagonist/stats/AttentivenessType.h"

namespace MainGame::AntagonistBrain {

class Attentiveness {
public:
    struct Transition {
        States::EnemyState Key = States::EnemyState::LookAround;
        AttentivenessType Value = AttentivenessType::Low;

        static void Describe(engine::Fields<Transition>& f) {
            f.Field("Key", &Transition::Key).Field("Value", &Transition::Value);
        }
    };

    static void Describe(engine::Fields<Attentiveness>& f) {
        f.Field("_speedMultyplayer", &Attentiveness::_speedMultyplayer)
            .Field("_hearMultyplayer", &Attentiveness::_hearMultyplayer)
            .Field("_lookMultyplayer", &Attentiveness::_lookMultyplayer)
            .Field("_sightSpeedMultyplayer", &Attentiveness::_sightSpeedMultyplayer)
            .Field("_sphereMultiplayer", &Attentiveness::_sphereMultiplayer)
            .Field("_updateTimer", &Attentiveness::_updateTimer)
            .Field("_timeToTransition", &Attentiveness::_timeToTransition)
            .Field("_endTimeTransition", &Attentiveness::_endTimeTransition)
            .Field("_transitionsByEnemy", &Attentiveness::_transitionsByEnemy);
    }

    // Every number 0, no timer, no transitions: what an asset that leaves its fields out gets.
    Attentiveness() = default;
    struct Multipliers {
        float speed = 1;
        float hear = 1;
        float look = 1;
        float sightSpeed = 1;
        float sphere = 1;
    };
    Attentiveness(Multipliers multipliers, bool updateTimer, float timeToTransition,
                  AttentivenessType endTimeTransition, std::vector<Transition> transitionsByEnemy = {})
        : _speedMultyplayer(multipliers.speed),
          _hearMultyplayer(multipliers.hear),
          _lookMultyplayer(multipliers.look),
          _sightSpeedMultyplayer(multipliers.sightSpeed),
          _sphereMultiplayer(multipliers.sphere),
          _updateTimer(updateTimer),
          _timeToTransition(timeToTransition),
          _endTimeTransition(endTimeTransition),
          _transitionsByEnemy(std::move(transitionsByEnemy)) {}

    // On the patrol speed.
    [[nodiscard]] float SpeedMultiplier() const { return _speedMultyplayer; }
    [[nodiscard]] float HearMultiplier() const { return _hearMultyplayer; }
    [[nodiscard]] float LookMultiplier() const { return _lookMultyplayer; }
    [[nodiscard]] float SightSpeedMultiplier() const { return _sightSpeedMultyplayer; }
    // On the radius around the player in which patrol points are chosen.
    [[nodiscard]] float SphereMultiplier() const { return _sphereMultiplayer; }
    // Whether the level ends by itself after TimeToTransition.
    [[nodiscard]] bool UpdateTimer() const { return _updateTimer; }
    // Seconds.
    [[nodiscard]] float TimeToTransition() const { return _timeToTransition; }
    [[nodiscard]] AttentivenessType EndTimeTransition() const { return _endTimeTransition; }

    // True, with the level to move to, when this level has a transition for `state`; else false and `type`
    // is left alone.
    bool TryTransitionBy(States::EnemyState state, AttentivenessType& type) const {
        for (const auto& transition : _transitionsByEnemy) {
            if (transition.Key == state) {
                type = transition.Value;
                return true;
            }
        }
        return false;
    }

private:
    float _speedMultyplayer = 0;
    float _hearMultyplayer = 0;
    float _lookMultyplayer = 0;
    float _sightSpeedMultyplayer = 0;
    float _sphereMultiplayer = 0;
    bool _updateTimer = false;
    float _timeToTransition = 0;
    AttentivenessType _endTimeTransition = AttentivenessType::Low;
    std::vector<Transition> _transitionsByEnemy;
};

}  // namespace MainGame::AntagonistBrain
