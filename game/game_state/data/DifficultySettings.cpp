/*
 * Reads the trap values through one check, so a missing configuration throws instead of
 * dereferencing null.
 */
#include "game/game_state/data/DifficultySettings.h"

#include "engine/core/Exception.h"

namespace MainGame::Data {

const Puzzles::ElectricTrapsConfig& DifficultySettings::TrapsConfig() const {
    if (!_electricTrapsConfig)
        throw engine::InvalidDataException("The difficulty settings have no electric traps config");
    return *_electricTrapsConfig;
}

int DifficultySettings::MaxElectricTraps() const {
    return TrapsConfig().MaxTraps;
}
float DifficultySettings::ElectricTrapStunDuration() const {
    return TrapsConfig().TouchEffectDuration;
}
float DifficultySettings::MinDistanceBetweenTraps() const {
    return TrapsConfig().MinDistanceBetweenTraps;
}
float DifficultySettings::GetElectricTrapRandomSpawnTime() const {
    // With bounds of 10 and 20 seconds, two calls may give 12.5 and 18, so a caller that needs one
    // steady delay must keep the value.
    return TrapsConfig().GetRandomSpawnTime();
}

}  // namespace MainGame::Data
