/*
 * Binds the designers' data keys to private members and hands the values out through read-only
 * accessors. Describe is the one place that joins a key to a member; the plain accessors return
 * the member as it stands, with no range check or unit conversion. The trap accessors differ: they
 * read a separate shared configuration, which is checked again on each call and must be present.
 */
#pragma once
// The designers' numbers behind one difficulty: lives, the antagonist's senses and speeds, stuns, the
// chances of noticing a hidden player, and the electric traps. Read-only while the game runs; a record made
// without designer data has the defaults below.

#include <memory>

#include "engine/content/Fields.h"
#include "game/game_state/data/ElectricTrapsConfig.h"

namespace MainGame::Data {

class DifficultySettings {
public:
    // The keys are spelled as the data spells them, including _lifes, _sigthSpeed and the uneven
    // use of leading underscores, so a key changed here no longer matches existing data. A new
    // setting needs a member with a default, an entry here and an accessor.
    static void Describe(engine::Fields<DifficultySettings>& f) {
        f.Field("_canSeePlayer", &DifficultySettings::_canSeePlayer)
            .Field("_adsByTimer", &DifficultySettings::_adsByTimer)
            .Field("_lifes", &DifficultySettings::_lifes)
            .Field("_additionalLifes", &DifficultySettings::_additionalLifes)
            .Field("antagonistIdleDelay", &DifficultySettings::antagonistIdleDelay)
            .Field("antagonistStunDelay", &DifficultySettings::antagonistStunDelay)
            .Field("antagonistStunTrapDelay", &DifficultySettings::antagonistStunTrapDelay)
            .Field("useRepath", &DifficultySettings::useRepath)
            .Field("repathStartDistance", &DifficultySettings::repathStartDistance)
            .Field("repathEndDistance", &DifficultySettings::repathEndDistance)
            .Field("antagonistPatrolSphere", &DifficultySettings::antagonistPatrolSphere)
            .Field("antagonistPatrolSpeed", &DifficultySettings::antagonistPatrolSpeed)
            .Field("antagonistChaseSpeed", &DifficultySettings::antagonistChaseSpeed)
            .Field("antagonistHearDistance", &DifficultySettings::antagonistHearDistance)
            .Field("antagonistLookDistance", &DifficultySettings::antagonistLookDistance)
            .Field("antagonistLookAngle", &DifficultySettings::antagonistLookAngle)
            .Field("_distractSphere", &DifficultySettings::_distractSphere)
            .Field("_sigthSpeed", &DifficultySettings::_sigthSpeed)
            .Field("_sawChanceDistanceAfter", &DifficultySettings::_sawChanceDistanceAfter)
            .Field("_sawHideChance", &DifficultySettings::_sawHideChance)
            .Field("_getFromShelterChance", &DifficultySettings::_getFromShelterChance)
            .Field("_delaySeeDistanceAfter", &DifficultySettings::_delaySeeDistanceAfter)
            .Asset("_electricTrapsConfig", &DifficultySettings::_electricTrapsConfig);
    }

    // False: the antagonist never sees the player and a catch costs no life.
    [[nodiscard]] bool CanSeePlayer() const { return _canSeePlayer; }
    [[nodiscard]] bool AdsByTimer() const { return _adsByTimer; }
    // The base number alone: with _lifes at 3 and _additionalLifes at 2 this returns 3.
    [[nodiscard]] int MaxLifes() const { return _lifes; }
    // Lives the rewarded ad may add during one run.
    [[nodiscard]] int AdditionalLifes() const { return _additionalLifes; }
    [[nodiscard]] int AntagonistIdleDelay() const { return antagonistIdleDelay; }
    // Milliseconds.
    [[nodiscard]] int AntagonistStunDelay() const { return antagonistStunDelay; }
    // Held apart from AntagonistStunDelay, under the key antagonistStunTrapDelay;
    // ElectricTrapStunDuration is a third value, taken from the traps' configuration.
    [[nodiscard]] int AntagonistTrapStunDelay() const { return antagonistStunTrapDelay; }
    [[nodiscard]] bool UseRepath() const { return useRepath; }
    // Stored independently of RepathEndDistance; the defaults, 25 and 20, leave a gap of 5 between
    // the two.
    [[nodiscard]] float RepathStartDistance() const { return repathStartDistance; }
    [[nodiscard]] float RepathEndDistance() const { return repathEndDistance; }
    [[nodiscard]] float PatrolSphere() const { return antagonistPatrolSphere; }
    [[nodiscard]] float AntagonistPatrolSpeed() const { return antagonistPatrolSpeed; }
    [[nodiscard]] float AntagonistChaseSpeed() const { return antagonistChaseSpeed; }
    [[nodiscard]] float AntagonistHearDistance() const { return antagonistHearDistance; }
    [[nodiscard]] float AntagonistLookDistance() const { return antagonistLookDistance; }
    // The view cone's full opening angle in degrees.
    [[nodiscard]] float AntagonistLookAngle() const { return antagonistLookAngle; }
    [[nodiscard]] float DistractSphere() const { return _distractSphere; }
    [[nodiscard]] float SightSpeed() const { return _sigthSpeed; }
    // The data knows this value as _sawChanceDistanceAfter, so search for that key when tuning it.
    [[nodiscard]] float SpotChanceDistance() const { return _sawChanceDistanceAfter; }
    // Percentages.
    [[nodiscard]] int SpotHideChance() const { return _sawHideChance; }
    // A whole percentage too: 25 means one in four, not a fraction between 0 and 1.
    [[nodiscard]] int GetFromShelterChance() const { return _getFromShelterChance; }
    [[nodiscard]] float DelaySeeDistance() const { return _delaySeeDistanceAfter; }

    // Through the electric traps' configuration, which every difficulty must have: without one these throw
    // engine::InvalidDataException.
    [[nodiscard]] int MaxElectricTraps() const;
    // In seconds, whereas AntagonistStunDelay is in milliseconds: 2 here lasts as long as 2000
    // there.
    [[nodiscard]] float ElectricTrapStunDuration() const;
    [[nodiscard]] float MinDistanceBetweenTraps() const;
    // A new draw on every call.
    [[nodiscard]] float GetElectricTrapRandomSpawnTime() const;

private:
    // Returns a reference into the shared configuration without passing on ownership, so do not
    // keep it beyond the life of this settings object.
    [[nodiscard]] const Puzzles::ElectricTrapsConfig& TrapsConfig() const;

    // Starts false, so a default record describes an antagonist that never sees the player,
    // whatever the sight numbers below say.
    bool _canSeePlayer = false;
    bool _adsByTimer = false;
    int _lifes = 0;
    int _additionalLifes = 0;
    int antagonistIdleDelay = 0;
    int antagonistStunDelay = 0;
    int antagonistStunTrapDelay = 0;
    bool useRepath = false;
    float repathStartDistance = 25;
    float repathEndDistance = 20;
    float antagonistPatrolSphere = 0;
    float antagonistPatrolSpeed = 0;
    float antagonistChaseSpeed = 0;
    float antagonistHearDistance = 0;
    float antagonistLookDistance = 0;
    // The full cone: 90 reaches 45 degrees to each side of the view direction.
    float antagonistLookAngle = 0;
    float _distractSphere = 15;
    float _sigthSpeed = 1;
    float _sawChanceDistanceAfter = 0;
    int _sawHideChance = 0;
    int _getFromShelterChance = 0;
    float _delaySeeDistanceAfter = 0;
    // Shared and const, so one configuration can serve several settings records. Null is accepted
    // until a trap value is asked for; the other accessors work without it.
    std::shared_ptr<const Puzzles::ElectricTrapsConfig> _electricTrapsConfig;
};

}  // namespace MainGame::Data
