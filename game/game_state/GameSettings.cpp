#include "game/game_state/GameSettings.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace MainGame {

namespace {

// A member name, or any number (which may name no member), as the stored text may hold either.
std::optional<MainGame::Difficulty> ParseDifficulty(std::string_view text) {
    if (auto member = engine::TryParseEnum<MainGame::Difficulty>(text)) return member;
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return static_cast<MainGame::Difficulty>(number);
}

}  // namespace

GameSettings::GameSettings(std::shared_ptr<const Data::DifficultyData> difficultyData)
    : _difficultyData(std::move(difficultyData)) {
    auto& preferences = engine::Preferences::Instance();
    const std::string stored = preferences.GetString(DifficultyKey);
    _difficulty = ParseDifficulty(stored).value_or(MainGame::Difficulty::Low);
    engine::Log::Info(engine::Format("Difficulty is {0}", _difficulty));
}

void GameSettings::ChangeDifficulty(MainGame::Difficulty difficulty) {
    _difficulty = difficulty;
    OnDifficultyChanged.Invoke();
    auto& preferences = engine::Preferences::Instance();
    preferences.SetString(DifficultyKey, EnumName(_difficulty));
    (void)preferences.Save();
}

std::shared_ptr<const Data::DifficultySettings> GameSettings::GetDifficultySettings() const {
    if (!_difficultyData) throw engine::InvalidOperationException("GameSettings has no difficulty data");
    const Data::DifficultyData::Settings* settings = nullptr;
    switch (_difficulty) {
        case MainGame::Difficulty::Ghost:
            settings = &_difficultyData->Ghost();
            break;
        case MainGame::Difficulty::Low:
            settings = &_difficultyData->Low();
            break;
        case MainGame::Difficulty::Medium:
            settings = &_difficultyData->Medium();
            break;
        case MainGame::Difficulty::Hard:
            settings = &_difficultyData->Hard();
            break;
    }
    if (!settings)
        throw engine::NotImplementedException(
            engine::Format("No settings for the difficulty {0}", _difficulty));
    if (!*settings)
        throw engine::InvalidDataException(
            engine::Format("DifficultyData names no settings for {0}", _difficulty));
    return *settings;
}

}  // namespace MainGame
