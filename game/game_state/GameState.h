#pragma once
// The running game's state shared by every gameplay subsystem: lives, whether the antagonist may see the
// player, death and restore, the scene to continue in, the run's flags, and the numbers of the current
// difficulty. It is also the progress record "GameState".
//
// The nested setters (game/composition/GameStateSetters.h) feed it with the events of the areas above it.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/json/RecordFields.h"
#include "game/game_state/DeathTypes.h"
#include "game/game_state/data/Difficulty.h"
#include "game/save/Serializers.h"

namespace MainGame::Data {
class DifficultySettings;
}
namespace MainGame::Data::Scenes {
class ScenesData;
}
namespace MainGame::Scenes {
class SceneTransfer;
}

namespace MainGame {

class GameSettings;

class GameState : public engine::IDisposable, public Serialization::IProgressSerializer {
public:
    // The saved record; a new one is all zero.
    struct GameStateSerialized {
        int Lifes = 0;
        int AdditionalLifes = 0;
        bool CanSeePlayer = false;
        bool PlayerKilled = false;
        bool IsAbducted = false;  // kept as loaded; only Clear writes it
        std::string Scene;
        MainGame::Difficulty Difficulty = MainGame::Difficulty::Ghost;
        MainGame::AbductionType AbductionType = MainGame::AbductionType::Barn;
        MainGame::RestoreType RestoreType = MainGame::RestoreType::Catch;
        MainGame::DeathType DeathType = MainGame::DeathType::Catch;
        AgentAnimator::CatchPose LastCatchPose = AgentAnimator::CatchPose::Catch;

        static void Describe(engine::RecordFields<GameStateSerialized>& f) {
            f.Field("Lifes", &GameStateSerialized::Lifes)
                .Field("AdditionalLifes", &GameStateSerialized::AdditionalLifes)
                .Field("CanSeePlayer", &GameStateSerialized::CanSeePlayer)
                .Field("PlayerKilled", &GameStateSerialized::PlayerKilled)
                .Field("IsAbducted", &GameStateSerialized::IsAbducted)
                .Field("Scene", &GameStateSerialized::Scene)
                .Field("Difficulty", &GameStateSerialized::Difficulty)
                .Field("AbductionType", &GameStateSerialized::AbductionType)
                .Field("RestoreType", &GameStateSerialized::RestoreType)
                .Field("DeathType", &GameStateSerialized::DeathType)
                .Field("LastCatchPose", &GameStateSerialized::LastCatchPose);
        }
    };

    class GameplaySetter;
    class MenuSetter;

    // Follows the difficulty from now on, but takes no settings yet: those come with the first load or
    // clear of progress, or the first change of difficulty.
    GameState(std::shared_ptr<GameSettings> settings, std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
              std::shared_ptr<const Data::Scenes::ScenesData> scenesData);
    ~GameState() override;

    void Dispose() override;
    [[nodiscard]] std::string Id() const override { return "GameState"; }
    // Stamps the current scene and difficulty into the record and returns it wrapped in "Data".
    std::string GetSerializedData() override;
    // No or empty text: a zeroed record and false. Otherwise the saved difficulty becomes the game's, then
    // the saved record replaces the current one whole; true. A record holding a number that names no member
    // of its enumeration is unreadable (false, zeroed). Reader errors reach the caller.
    bool TryDeserialize(const std::optional<std::string>& json) override;
    // A new game's state (no event): full lives of the current difficulty, the start scene.
    void Clear() override;

    // Takes the current difficulty's settings and gives full lives and its can-see flag (no event).
    void SetDifficulty();

    void MakePlayerImmortal() { _immortal = true; }
    void MakePlayerMortal() { _immortal = false; }

    [[nodiscard]] int Lifes() const { return _state.Lifes; }
    void SetLifes(int lifes);  // raises OnLifesChanged
    [[nodiscard]] int AdditionalLifes() const { return _state.AdditionalLifes; }
    void SetAdditionalLifes(int value) { _state.AdditionalLifes = value; }
    [[nodiscard]] MainGame::AbductionType AbductionType() const { return _state.AbductionType; }
    void SetAbductionType(MainGame::AbductionType value) { _state.AbductionType = value; }
    [[nodiscard]] MainGame::RestoreType RestoreType() const { return _state.RestoreType; }
    void SetRestoreType(MainGame::RestoreType value) { _state.RestoreType = value; }
    [[nodiscard]] MainGame::DeathType DeathType() const { return _state.DeathType; }
    void SetDeathType(MainGame::DeathType value) { _state.DeathType = value; }
    [[nodiscard]] AgentAnimator::CatchPose LastCatchPose() const { return _state.LastCatchPose; }
    void SetLastCatchPose(AgentAnimator::CatchPose value) { _state.LastCatchPose = value; }
    [[nodiscard]] bool PlayerKilled() const { return _state.PlayerKilled; }
    void SetPlayerKilled(bool value) { _state.PlayerKilled = value; }
    [[nodiscard]] const std::string& SerializedScene() const { return _state.Scene; }

    // The record's flag, unless the player is dead or the difficulty never lets the antagonist see.
    [[nodiscard]] bool CanSeePlayer() const;
    void SetCanSeePlayer(bool value);  // raises OnCanSeeChanged
    [[nodiscard]] bool IsPause() const { return _isPause; }
    void SetIsPause(bool value);  // raises OnPauseChanged

    [[nodiscard]] bool IsIntroPlayed() const { return _isIntroPlayed; }
    void SetIsIntroPlayed(bool value) { _isIntroPlayed = value; }
    // The scene was entered through the menu's continue and no plot state has been initialized in it yet.
    [[nodiscard]] bool Continue() const { return _continue; }
    void SetContinue(bool value) { _continue = value; }
    [[nodiscard]] bool Immortal() const { return _immortal; }
    void SetImmortal(bool value) { _immortal = value; }
    [[nodiscard]] bool Restoring() const { return _restoring; }
    void SetRestoring(bool value) { _restoring = value; }

    // The difficulty GameSettings holds now, not the record's saved one.
    [[nodiscard]] MainGame::Difficulty Difficulty() const;

    // The current difficulty's numbers, read at the moment of asking. Before the first SetDifficulty they
    // throw engine::InvalidOperationException.
    [[nodiscard]] int MaxLifes() const;
    [[nodiscard]] bool Ghost() const;
    // Fewer lives were added in this run than the difficulty allows.
    [[nodiscard]] bool CanAddLife() const;
    [[nodiscard]] bool AdsByTimer() const;
    [[nodiscard]] int IdleDelay() const;
    [[nodiscard]] int StunDelay() const;
    [[nodiscard]] int StunTrapDelay() const;
    [[nodiscard]] bool UseRepath() const;
    [[nodiscard]] float RepathStartDistance() const;
    [[nodiscard]] float RepathEndDistance() const;
    [[nodiscard]] float LookAngle() const;
    [[nodiscard]] float HearDistance() const;
    [[nodiscard]] float LookDistance() const;
    [[nodiscard]] float DistractSphere() const;
    [[nodiscard]] float AntagonistSpeed() const;
    [[nodiscard]] float AntagonistMaxSpeed() const;
    [[nodiscard]] float SightSpeed() const;
    [[nodiscard]] float PatrolSphere() const;
    [[nodiscard]] float SpotChanceDistance() const;
    [[nodiscard]] int ShelterHideChance() const;
    [[nodiscard]] int CatchInShelterChance() const;
    [[nodiscard]] float DelaySeeDistance() const;
    [[nodiscard]] int MaxElectricTraps() const;
    [[nodiscard]] float ElectricTrapStunDuration() const;
    [[nodiscard]] float MinDistanceBetweenTraps() const;
    // A new draw on every call.
    [[nodiscard]] float GetElectricTrapRandomSpawnTime() const;

    // Raised after the value is stored.
    engine::Event<> OnLifesChanged;
    engine::Event<> OnCanSeeChanged;
    engine::Event<> OnPauseChanged;

private:
    [[nodiscard]] const Data::DifficultySettings& Settings() const;

    std::shared_ptr<GameSettings> _settings;
    std::shared_ptr<const Data::DifficultySettings> _difficultySettings;
    std::shared_ptr<Scenes::SceneTransfer> _sceneTransfer;
    std::shared_ptr<const Data::Scenes::ScenesData> _scenesData;
    GameStateSerialized _state;
    bool _isPause = false;
    bool _isIntroPlayed = false;
    bool _continue = false;
    bool _immortal = false;
    bool _restoring = false;
    engine::Subscription _difficultyChanged;
};

}  // namespace MainGame
