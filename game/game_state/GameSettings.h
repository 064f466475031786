#pragma once
// The game-wide choices that outlive a run, kept in the preference store by member name. For now the
// difficulty; the graphics level comes with the graphics followers.

#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "game/game_state/data/Difficulty.h"
#include "game/game_state/data/DifficultyData.h"

namespace MainGame {

class GameSettings {
public:
    static constexpr std::string_view DifficultyKey = "Difficulty";

    // Reads the stored difficulty (a member name, case-sensitive, or its number); none or an unreadable one
    // gives Low. Writes nothing and raises nothing.
    explicit GameSettings(std::shared_ptr<const Data::DifficultyData> difficultyData);

    // Raised after the difficulty changed and before the preference holds it.
    engine::Event<> OnDifficultyChanged;

    [[nodiscard]] MainGame::Difficulty Difficulty() const { return _difficulty; }

    // Stores the difficulty, raises OnDifficultyChanged, then writes the preference.
    void ChangeDifficulty(MainGame::Difficulty difficulty);

    // The settings of the current difficulty. A value outside Ghost..Hard (a stored number) throws
    // engine::NotImplementedException; a difficulty the data names no settings for throws
    // engine::InvalidDataException.
    [[nodiscard]] std::shared_ptr<const Data::DifficultySettings> GetDifficultySettings() const;

private:
    std::shared_ptr<const Data::DifficultyData> _difficultyData;
    MainGame::Difficulty _difficulty = MainGame::Difficulty::Low;
};

}  // namespace MainGame
