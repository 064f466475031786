#pragma once
// The play time of the current run, in seconds: the progress record "GameTime".

#include <optional>
#include <string>

#include "game/save/Serializers.h"

namespace MainGame {

class ClearTimeCounter final : public Serialization::IProgressSerializer {
public:
    [[nodiscard]] std::string Id() const override { return "GameTime"; }

    [[nodiscard]] float GameTime() const { return _gameTime; }
    void SetGameTime(float gameTime) { _gameTime = gameTime; }
    // A negative time is refused with an error.
    void AddTime(float time);

    void Clear() override { _gameTime = 0; }
    std::string GetSerializedData() override;
    // A readable record sets the time; a missing or empty text, or one that does not read, sets 0 and fails.
    bool TryDeserialize(const std::optional<std::string>& json) override;

private:
    float _gameTime = 0;
};

}  // namespace MainGame
