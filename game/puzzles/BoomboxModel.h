#pragma once
// The tapes put into the boombox during the run, in insertion order, and the one played last. Saved with the
// progress as "Boombox".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/RecordFields.h"
#include "game/puzzles/TapeConfig.h"
#include "game/save/Serializers.h"

namespace MainGame::Puzzles {

class BoomboxModel final : public Serialization::IProgressSerializer {
public:
    struct SerializedData {
        std::vector<std::string> ActiveTapes;
        int CurrentTapeIndex = 0;

        static void Describe(engine::RecordFields<SerializedData>& f) {
            f.Field("ActiveTapes", &SerializedData::ActiveTapes)
                .Field("CurrentTapeIndex", &SerializedData::CurrentTapeIndex);
        }
    };

    // Every tape of the game; two with one id are engine::ArgumentException.
    explicit BoomboxModel(const std::vector<std::shared_ptr<const TapeConfig>>& tapes);

    [[nodiscard]] std::string Id() const override { return "Boombox"; }
    std::string GetSerializedData() override;
    // False for a missing or empty text, and at the first id without a tape (logged; the tapes before it
    // stay).
    bool TryDeserialize(const std::optional<std::string>& json) override;
    void Clear() override;

    [[nodiscard]] bool HasActiveTape() const { return !_activeTapeConfigs.empty(); }
    // The tape after the one played last, wrapping round. Callers check HasActiveTape first.
    std::shared_ptr<const TapeConfig> SelectNextTape();
    // Adds the tape unless one with its Id is in the collection already. A tape that is not one of the
    // game's set is refused with the load's error and false (true when it is in the collection now).
    bool ActivateTape(std::shared_ptr<const TapeConfig> tape);

    [[nodiscard]] const std::vector<std::shared_ptr<const TapeConfig>>& ActiveTapes() const {
        return _activeTapeConfigs;
    }
    [[nodiscard]] int CurrentTapeIndex() const { return _currentTapeIndex; }

private:
    [[nodiscard]] std::shared_ptr<const TapeConfig> FindConfig(const std::string& id) const;

    std::vector<std::shared_ptr<const TapeConfig>> _configs;
    std::vector<std::shared_ptr<const TapeConfig>> _activeTapeConfigs;
    int _currentTapeIndex = -1;
};

}  // namespace MainGame::Puzzles
