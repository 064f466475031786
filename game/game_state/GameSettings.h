#pragma once
// The game-wide choices that outlive a run, the difficulty and the graphics level, kept in the preference
// store by member name, and the designer records that belong to the current choice.

#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "game/game_state/data/Difficulty.h"
#include "game/game_state/data/DifficultyData.h"
#include "game/game_state/data/GraphicsData.h"
#include "game/game_state/graphics/GraphicsLevel.h"

class PlatformSettings;

namespace MainGame {

class GameSettings {
public:
    static constexpr std::string_view DifficultyKey = "Difficulty";
    static constexpr std::string_view GraphicsKey = "Graphics";

    // Reads the stored choices, each a member name (case-sensitive) or a number:
    // - the difficulty; none or unreadable gives Low;
    // - the graphics level; none, unreadable or a number that names no level gives Medium on a mobile
    //   platform, High elsewhere. Without platform settings the platform is mobile.
    // Logs "Difficulty is {0}" and "Graphics is {0}". Writes nothing and raises nothing.
    explicit GameSettings(std::shared_ptr<const Data::DifficultyData> difficultyData,
                          std::shared_ptr<const Data::GraphicsData> graphicsData = nullptr,
                          std::shared_ptr<const ::PlatformSettings> platformSettings = nullptr);

    // Each raised after its choice changed and before the preference holds it.
    engine::Event<> OnDifficultyChanged;
    engine::Event<> OnGraphicsChanged;

    [[nodiscard]] MainGame::Difficulty Difficulty() const { return _difficulty; }
    [[nodiscard]] Graphics::GraphicsLevel GraphicsLevel() const { return _graphicsLevel; }

    // Stores the choice, raises its event, then writes and saves the preference.
    void ChangeDifficulty(MainGame::Difficulty difficulty);
    void ChangeGraphics(Graphics::GraphicsLevel graphicsLevel);

    // The settings of the current difficulty. A value outside Ghost..Hard (a stored number) throws
    // engine::NotImplementedException; a difficulty the data names no settings for throws
    // engine::InvalidDataException.
    [[nodiscard]] std::shared_ptr<const Data::DifficultySettings> GetDifficultySettings() const;
    // The settings of the current graphics level, with the same errors for a level outside Low..High and
    // for a level the data names none for. Without graphics data, engine::InvalidOperationException.
    [[nodiscard]] std::shared_ptr<const Data::GraphicsSettings> GetGraphicsSettings() const;

private:
    std::shared_ptr<const Data::DifficultyData> _difficultyData;
    std::shared_ptr<const Data::GraphicsData> _graphicsData;
    std::shared_ptr<const ::PlatformSettings> _platformSettings;
    MainGame::Difficulty _difficulty = MainGame::Difficulty::Low;
    Graphics::GraphicsLevel _graphicsLevel = Graphics::GraphicsLevel::High;
};

}  // namespace MainGame
