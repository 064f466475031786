#pragma once
// Every number that decides how well the antagonist sees, hears, searches and runs, computed on demand as
// difficulty × attentiveness level × scene, in that order. The level is set by AntagonistStats::Update
// (AntagonistStatsUpdate.h), the attentiveness level machine; until a level is set its multipliers count
// as 1.

#include <memory>

#include "engine/core/Event.h"
#include "game/antagonist/stats/AttentivenessType.h"

namespace MainGame {
class GameState;
}
namespace MainGame::Data::Characters {
class AntagonistEyesData;
}

namespace MainGame::AntagonistBrain {

class Attentiveness;
class SceneAntagonistStats;

class AntagonistStats {
public:
    // The attentiveness level machine, "AntagonistStats.Update": AntagonistStatsUpdate.h.
    class Update;

    AntagonistStats(std::shared_ptr<GameState> gameState,
                    std::shared_ptr<const Data::Characters::AntagonistEyesData> eyesData,
                    std::shared_ptr<SceneAntagonistStats> sceneStats);

    // Raised on every set of the level's asset, after it is stored.
    engine::Event<> OnAttentivenessChanged;
    // Raised when PermanentVisible changes.
    engine::Event<> OnPermanentVisibleChanged;

    [[nodiscard]] const std::shared_ptr<const AntagonistBrain::Attentiveness>& Attentiveness() const {
        return _attentiveness;
    }
    void SetAttentiveness(std::shared_ptr<const AntagonistBrain::Attentiveness> attentiveness);
    [[nodiscard]] AntagonistBrain::AttentivenessType AttentivenessType() const { return _attentivenessType; }
    void SetAttentivenessType(AntagonistBrain::AttentivenessType type) { _attentivenessType = type; }

    // The antagonist sees the player everywhere, and the final chase speeds up. Nothing in the game sets it.
    [[nodiscard]] bool PermanentVisible() const { return _permanentVisible; }
    void SetPermanentVisible(bool value);

    // The game lets the antagonist see the player now, or PermanentVisible.
    [[nodiscard]] bool CanSeePlayer() const;
    [[nodiscard]] float HearDistance() const;
    // Sighting progress per second.
    [[nodiscard]] float SightSpeed() const;
    // Within this distance the player is seen at once.
    [[nodiscard]] float DelaySeeDistance() const;
    [[nodiscard]] float LookDistance() const;
    // The view cone's full opening in degrees; the level does not change it.
    [[nodiscard]] float LookAngle() const;
    [[nodiscard]] bool Ghost() const;
    // Percentages.
    [[nodiscard]] int ShelterHideChance() const;
    [[nodiscard]] int ChanceCatchInShelter() const;
    // Milliseconds.
    [[nodiscard]] int StunDelay() const;
    [[nodiscard]] int StunTrapDelay() const;
    // The difficulty allows repath and so does the scene.
    [[nodiscard]] bool UseRepath() const;
    [[nodiscard]] float RepathStartDistance() const;
    [[nodiscard]] float RepathEndDistance() const;
    // The radius around the player in which patrol points are chosen.
    [[nodiscard]] float SphereRadius() const;
    [[nodiscard]] float DistractSphere() const;
    [[nodiscard]] float FrustumAddition() const;
    // The patrol speed, before the level's SpeedMultiplier.
    [[nodiscard]] float Speed() const;
    [[nodiscard]] float SpeedMultiplier() const;
    // The chase speed.
    [[nodiscard]] float MaxSpeed() const;
    [[nodiscard]] float SpotChanceDistance() const;

private:
    std::shared_ptr<GameState> _gameState;
    std::shared_ptr<const Data::Characters::AntagonistEyesData> _eyesData;
    std::shared_ptr<SceneAntagonistStats> _sceneStats;
    std::shared_ptr<const AntagonistBrain::Attentiveness> _attentiveness;
    bool _permanentVisible = false;
    AntagonistBrain::AttentivenessType _attentivenessType = AntagonistBrain::AttentivenessType::Low;
};

}  // namespace MainGame::AntagonistBrain
