#pragma once
// The running game's state shared by every gameplay subsystem, and its progress record "GameState".

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/json/RecordFields.h"
#include "game/antagonist/DeathTypes.h"
#include "game/game_state/data/Difficulty.h"
#include "game/game_state/save/Serializers.h"

namespace MainGame {

class GameState : public engine::IDisposable, public Serialization::IProgressSerializer {
public:
    // The saved record; a new one is all zero.
    struct GameStateSerialized {
        int Lifes = 0;
        int AdditionalLifes = 0;
        bool CanSeePlayer = false;
        bool PlayerKilled = false;
        bool IsAbducted = false;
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

    GameState() = default;

    void Dispose() override {}
    [[nodiscard]] std::string Id() const override { return "GameState"; }
    std::string GetSerializedData() override;
    bool TryDeserialize(const std::optional<std::string>& json) override;
    void Clear() override;

    [[nodiscard]] int Lifes() const { return _state.Lifes; }
    void SetLifes(int lifes);
    [[nodiscard]] int AdditionalLifes() const { return _state.AdditionalLifes; }
    [[nodiscard]] const std::string& SerializedScene() const { return _state.Scene; }
    [[nodiscard]] const GameStateSerialized& Record() const { return _state; }

    engine::Event<> OnLifesChanged;
    engine::Event<> OnCanSeeChanged;
    engine::Event<> OnPauseChanged;

protected:
    GameStateSerialized _state;
    bool _isPause = false;
    bool Immortal = false;
};

}  // namespace MainGame
