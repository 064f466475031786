/*
 * Restores the player's two choices from the preference store and finds the designer record for
 * each. The constructor parses the stored text and falls back to defaults; a change goes to the
 * field, then to the listeners, then to the store. The records are looked up on every call from
 * the field, so a listener that asks during the event already gets those of the new choice.
 */
#include "game/game_state/GameSettings.h"

#include <charconv>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/PlatformSettings.h"

namespace MainGame {

namespace {

// A member name, or any number (which may name no member), as the stored text may hold either.
template <class E>
std::optional<E> ParseStored(std::string_view text) {
    // Names are tried first; only text that names no member is read as a number.
    if (auto member = engine::TryParseEnum<E>(text)) return member;
    std::underlying_type_t<E> number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be the number: "2" passes, while "2x" stops before the end, and " 2"
    // or a number too large for the type reports an error.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    // The cast checks nothing, so a number without a member comes out as a value too; callers that
    // can't use one test it with IsDefined.
    return static_cast<E>(number);
}

// Saves at once, so each change reaches the store without a later flush. What Save returns is
// dropped, and the choice in memory stands either way.
void Store(std::string_view key, std::string_view value) {
    auto& preferences = engine::Preferences::Instance();
    preferences.SetString(key, value);
    (void)preferences.Save();
}

}  // namespace

GameSettings::GameSettings(std::shared_ptr<const Data::DifficultyData> difficultyData,
                           std::shared_ptr<const Data::GraphicsData> graphicsData,
                           std::shared_ptr<const ::PlatformSettings> platformSettings)
    : _difficultyData(std::move(difficultyData)),
      _graphicsData(std::move(graphicsData)),
      _platformSettings(std::move(platformSettings)) {
    auto& preferences = engine::Preferences::Instance();
    // Unlike the graphics level below, a number that names no member is kept here and first shows
    // as an exception in GetDifficultySettings.
    _difficulty = ParseStored<MainGame::Difficulty>(preferences.GetString(DifficultyKey))
                      .value_or(MainGame::Difficulty::Low);

    // A level number with no member would make every graphics follower fail at start-up, with no way
    // for the player to choose another; it is read as no choice.
    const bool mobile = _platformSettings ? _platformSettings->IsMobile() : ::PlatformSettings().IsMobile();
    const auto stored = ParseStored<Graphics::GraphicsLevel>(preferences.GetString(GraphicsKey));
    _graphicsLevel = stored && engine::IsDefined(*stored)
                         ? *stored
                         : (mobile ? Graphics::GraphicsLevel::Medium : Graphics::GraphicsLevel::High);

    engine::Log::Info(engine::Format("Difficulty is {0}", _difficulty));
    engine::Log::Info(engine::Format("Graphics is {0}", _graphicsLevel));
}

// The new value is not compared with the old one: choosing the same difficulty again still raises
// the event, and a connected GameState then refills its lives.
void GameSettings::ChangeDifficulty(MainGame::Difficulty difficulty) {
    _difficulty = difficulty;
    OnDifficultyChanged.Invoke();
    Store(DifficultyKey, EnumName(_difficulty));
}

void GameSettings::ChangeGraphics(Graphics::GraphicsLevel graphicsLevel) {
    _graphicsLevel = graphicsLevel;
    OnGraphicsChanged.Invoke();
    Store(GraphicsKey, EnumName(_graphicsLevel));
}

std::shared_ptr<const Data::DifficultySettings> GameSettings::GetDifficultySettings() const {
    if (!_difficultyData) throw engine::InvalidOperationException("GameSettings has no difficulty data");
    // Points at the data's own entry, which keeps two failures apart: still null after the switch
    // means no case matched, while an empty entry means the data lacks that record.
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

// Graphics data is optional in the constructor, so its absence is reported only here, when a
// record is first asked for.
std::shared_ptr<const Data::GraphicsSettings> GameSettings::GetGraphicsSettings() const {
    if (!_graphicsData) throw engine::InvalidOperationException("GameSettings has no graphics data");
    const Data::GraphicsData::Settings* settings = nullptr;
    switch (_graphicsLevel) {
        case Graphics::GraphicsLevel::Low:
            settings = &_graphicsData->Low();
            break;
        case Graphics::GraphicsLevel::Medium:
            settings = &_graphicsData->Medium();
            break;
        case Graphics::GraphicsLevel::High:
            settings = &_graphicsData->High();
            break;
    }
    if (!settings)
        throw engine::NotImplementedException(
            engine::Format("No settings for the graphics level {0}", _graphicsLevel));
    if (!*settings)
        throw engine::InvalidDataException(
            engine::Format("GraphicsData names no settings for {0}", _graphicsLevel));
    return *settings;
}

}  // namespace MainGame
