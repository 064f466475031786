/*
 * Answers each stat query afresh from the shared game state, multiplied where it applies by the
 * current level's factor and the current scene's. No product is cached, so a new level takes
 * effect at the next call. The level is the part that gets replaced while running:
 * SetAttentiveness swaps it and then notifies listeners, which can read the new numbers straight
 * away.
 */
#include "game/antagonist/stats/AntagonistStats.h"

#include <utility>

#include "game/antagonist/stats/Attentiveness.h"
#include "game/antagonist/stats/SceneAntagonistStats.h"
#include "game/game_state/GameState.h"
#include "game/game_state/data/AntagonistEyesData.h"

namespace MainGame::AntagonistBrain {

AntagonistStats::AntagonistStats(std::shared_ptr<GameState> gameState,
                                 std::shared_ptr<const Data::Characters::AntagonistEyesData> eyesData,
                                 std::shared_ptr<SceneAntagonistStats> sceneStats)
    : _gameState(std::move(gameState)), _eyesData(std::move(eyesData)), _sceneStats(std::move(sceneStats)) {}

// Does not touch the level's type. A caller that changes both sets the type first, because the
// event raised here lets listeners read the two together.
void AntagonistStats::SetAttentiveness(std::shared_ptr<const AntagonistBrain::Attentiveness> attentiveness) {
    _attentiveness = std::move(attentiveness);
    OnAttentivenessChanged.Invoke();
}

void AntagonistStats::SetPermanentVisible(bool value) {
    if (_permanentVisible == value) return;
    _permanentVisible = value;
    OnPermanentVisibleChanged.Invoke();
}

// Level multipliers before the level machine has set a level: neutral rather than a null dereference.
namespace {
float LevelHear(const Attentiveness* level) {
    // The 1 covers a missing level only. A level asset that leaves the field out holds 0, and that
    // makes the whole product 0.
    return level ? level->HearMultiplier() : 1;
}
float LevelLook(const Attentiveness* level) {
    return level ? level->LookMultiplier() : 1;
}
float LevelSightSpeed(const Attentiveness* level) {
    return level ? level->SightSpeedMultiplier() : 1;
}
float LevelSphere(const Attentiveness* level) {
    return level ? level->SphereMultiplier() : 1;
}
float LevelSpeed(const Attentiveness* level) {
    return level ? level->SpeedMultiplier() : 1;
}
}  // namespace

// The flag can only add sight: set, it overrides a refusal by the game state; clear, it leaves
// that answer as it is.
bool AntagonistStats::CanSeePlayer() const {
    return _gameState->CanSeePlayer() || _permanentVisible;
}

// For example, a base of 10 with level factor 1.5 and scene factor 0.5 gives 7.5.
float AntagonistStats::HearDistance() const {
    return _gameState->HearDistance() * LevelHear(_attentiveness.get()) *
           _sceneStats->HearDistanceMultiplier();
}

float AntagonistStats::SightSpeed() const {
    return _gameState->SightSpeed() * LevelSightSpeed(_attentiveness.get());
}

float AntagonistStats::DelaySeeDistance() const {
    return _gameState->DelaySeeDistance();
}

float AntagonistStats::LookDistance() const {
    return _gameState->LookDistance() * LevelLook(_attentiveness.get()) *
           _sceneStats->LookDistanceMultiplier();
}

float AntagonistStats::LookAngle() const {
    return _gameState->LookAngle() * _sceneStats->LookAngleMultiplier();
}

bool AntagonistStats::Ghost() const {
    return _gameState->Ghost();
}

int AntagonistStats::ShelterHideChance() const {
    return _gameState->ShelterHideChance();
}

int AntagonistStats::ChanceCatchInShelter() const {
    return _gameState->CatchInShelterChance();
}

int AntagonistStats::StunDelay() const {
    return _gameState->StunDelay();
}

int AntagonistStats::StunTrapDelay() const {
    return _gameState->StunTrapDelay();
}

// Either side can veto. A scene record that omits its repath field counts as a veto, while a scene
// without a record leaves the choice to the game state.
bool AntagonistStats::UseRepath() const {
    return _gameState->UseRepath() && _sceneStats->UseRepath();
}

// Shares its scene factor with RepathEndDistance, so scaling keeps their ratio: 4 and 10 with
// factor 1.5 become 6 and 15.
float AntagonistStats::RepathStartDistance() const {
    return _gameState->RepathStartDistance() * _sceneStats->RepathMultiplier();
}

float AntagonistStats::RepathEndDistance() const {
    return _gameState->RepathEndDistance() * _sceneStats->RepathMultiplier();
}

float AntagonistStats::SphereRadius() const {
    return _gameState->PatrolSphere() * LevelSphere(_attentiveness.get());
}

float AntagonistStats::DistractSphere() const {
    return _gameState->DistractSphere();
}

float AntagonistStats::FrustumAddition() const {
    return _eyesData->FrustumAddition();
}

float AntagonistStats::Speed() const {
    return _gameState->AntagonistSpeed();
}

// Not folded into Speed, unlike the level factors of hearing, looking and the sphere, so the user
// of Speed has to apply it once.
float AntagonistStats::SpeedMultiplier() const {
    return LevelSpeed(_attentiveness.get());
}

float AntagonistStats::MaxSpeed() const {
    return _gameState->AntagonistMaxSpeed();
}

float AntagonistStats::SpotChanceDistance() const {
    return _gameState->SpotChanceDistance();
}

}  // namespace MainGame::AntagonistBrain
