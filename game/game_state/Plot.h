#pragma once
// The story state of every location: the progress record "SceneStates". A cleared plot starts each location
// in its state 0.

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/json/RecordFields.h"
#include "game/game_state/LocationStates.h"
#include "game/save/Serializers.h"

namespace MainGame::States::GameProgress {

class Plot : public Serialization::IProgressSerializer {
public:
    struct EpisodeStates {
        ::MainGame::States::GameProgress::FarmState FarmState =
            ::MainGame::States::GameProgress::FarmState::Start;
        ::MainGame::States::GameProgress::LairState LairState =
            ::MainGame::States::GameProgress::LairState::Start;
        ::MainGame::States::GameProgress::SewerageState SewerageState =
            ::MainGame::States::GameProgress::SewerageState::Start;
        ::MainGame::States::GameProgress::ForestState ForestState =
            ::MainGame::States::GameProgress::ForestState::Default;
        ::MainGame::States::GameProgress::CircusState CircusState =
            ::MainGame::States::GameProgress::CircusState::Default;

        friend bool operator==(const EpisodeStates&, const EpisodeStates&) = default;

        static void Describe(engine::RecordFields<EpisodeStates>& f) {
            f.Field("FarmState", &EpisodeStates::FarmState)
                .Field("LairState", &EpisodeStates::LairState)
                .Field("SewerageState", &EpisodeStates::SewerageState)
                .Field("ForestState", &EpisodeStates::ForestState)
                .Field("CircusState", &EpisodeStates::CircusState);
        }
    };

    // A location's story state is ready (after its checkpoint save).
    engine::Event<> OnStateInitialized;

    [[nodiscard]] std::string Id() const override { return "SceneStates"; }
    std::string GetSerializedData() override;
    // A readable record sets the five states; a missing or empty text, or one that does not read, resets
    // them to 0 and fails.
    bool TryDeserialize(const std::optional<std::string>& json) override;
    // Resets the five states.
    void Clear() override;

    [[nodiscard]] ::MainGame::States::GameProgress::FarmState FarmState() const {
        return _episodeStates.FarmState;
    }
    void SetFarmState(::MainGame::States::GameProgress::FarmState state) { _episodeStates.FarmState = state; }
    [[nodiscard]] ::MainGame::States::GameProgress::LairState LairState() const {
        return _episodeStates.LairState;
    }
    void SetLairState(::MainGame::States::GameProgress::LairState state) { _episodeStates.LairState = state; }
    [[nodiscard]] ::MainGame::States::GameProgress::SewerageState SewerageState() const {
        return _episodeStates.SewerageState;
    }
    void SetSewerageState(::MainGame::States::GameProgress::SewerageState state) {
        _episodeStates.SewerageState = state;
    }
    [[nodiscard]] ::MainGame::States::GameProgress::ForestState ForestState() const {
        return _episodeStates.ForestState;
    }
    void SetForestState(::MainGame::States::GameProgress::ForestState state) {
        _episodeStates.ForestState = state;
    }
    [[nodiscard]] ::MainGame::States::GameProgress::CircusState CircusState() const {
        return _episodeStates.CircusState;
    }
    void SetCircusState(::MainGame::States::GameProgress::CircusState state) {
        _episodeStates.CircusState = state;
    }

private:
    EpisodeStates _episodeStates;
};

}  // namespace MainGame::States::GameProgress
