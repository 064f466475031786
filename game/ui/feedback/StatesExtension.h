#pragma once
// Whether the situational voice lines are due or have been said. The ad remark and the last-life warning are
// kept with the progress ("StatesExtension") so they are not repeated after a restart of the application;
// the other flags live for one launch.

#include <optional>
#include <string>

#include "engine/json/RecordFields.h"
#include "game/save/Serializers.h"

namespace MainGame {

class StatesExtension final : public Serialization::IProgressSerializer {
public:
    struct Serialize {
        bool AdsPhraseReady = false;
        bool AdsPhrasePlayed = false;
        bool LastLifePlayed = false;

        static void Describe(engine::RecordFields<Serialize>& f) {
            f.Field("AdsPhraseReady", &Serialize::AdsPhraseReady)
                .Field("AdsPhrasePlayed", &Serialize::AdsPhrasePlayed)
                .Field("LastLifePlayed", &Serialize::LastLifePlayed);
        }
    };

    StatesExtension() = default;

    [[nodiscard]] std::string Id() const override { return "StatesExtension"; }
    std::string GetSerializedData() override;
    // A missing, empty or unreadable text resets the three kept flags and is false; the launch-only flags
    // are never touched here.
    bool TryDeserialize(const std::optional<std::string>& json) override;
    // Every flag false except AdsPhrasePlayed: the ad remark is said at most once, across new games too.
    void Clear() override;

    [[nodiscard]] bool AdsPhraseReady() const { return _state.AdsPhraseReady; }
    void SetAdsPhraseReady(bool value) { _state.AdsPhraseReady = value; }
    [[nodiscard]] bool AdsPhrasePlayed() const { return _state.AdsPhrasePlayed; }
    void SetAdsPhrasePlayed(bool value) { _state.AdsPhrasePlayed = value; }
    [[nodiscard]] bool LastLifePlayed() const { return _state.LastLifePlayed; }
    void SetLastLifePlayed(bool value) { _state.LastLifePlayed = value; }
    [[nodiscard]] bool PauseWaitReady() const { return _pauseWaitReady; }
    void SetPauseWaitReady(bool value) { _pauseWaitReady = value; }
    [[nodiscard]] bool PauseWaitPlayed() const { return _pauseWaitPlayed; }
    void SetPauseWaitPlayed(bool value) { _pauseWaitPlayed = value; }
    [[nodiscard]] bool LongTimeReady() const { return _longTimeReady; }
    void SetLongTimeReady(bool value) { _longTimeReady = value; }
    [[nodiscard]] bool LongTimePlayed() const { return _longTimePlayed; }
    void SetLongTimePlayed(bool value) { _longTimePlayed = value; }

private:
    Serialize _state;
    bool _pauseWaitReady = false;
    bool _pauseWaitPlayed = false;
    bool _longTimeReady = false;
    bool _longTimePlayed = false;
};

}  // namespace MainGame
