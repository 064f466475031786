#pragma once
// A vibration on a timeline: the track is bound to the scene's vibration component; while a clip has
// weight, one constant vibration of the clip's amplitude, frequency and priority plays (for
// MIN_CLIP_TIME seconds at most), and it stops once no clip weighs, and when the director pauses or stops.
// Only the first weighted clip's vibration plays; a clip that begins while another still weighs adds
// nothing.
//
//   {"type": "VibrationTrack", "name": "Vibration", "clips": [{"start": 1, "duration": 0.5,
//     "asset": {"type": "VibrationClip", "_amplitude": 0.6, "_frequency": 0.3, "_priority": 2}}]}

#include <cstdint>
#include <memory>

#include "engine/animation/Timeline.h"
#include "engine/scene/Ref.h"
#include "game/ui/feedback/VibrationBehaviour.h"
#include "game/ui/feedback/VibrationData.h"

namespace Utils::Timeline {

// A clip's vibration values (not the scene component of the same name, MainGame::Vibrations).
class VibrationBehaviour final : public engine::PlayableBehaviour {
public:
    [[nodiscard]] float Amplitude() const { return _amplitude; }
    [[nodiscard]] float Frequency() const { return _frequency; }
    [[nodiscard]] float Duration() const { return _duration; }
    [[nodiscard]] std::int32_t Priority() const { return _priority; }
    void SetVibration(float amplitude, float frequency, float duration, std::int32_t priority);

private:
    float _amplitude = 0;
    float _frequency = 0;
    float _duration = 0;
    std::int32_t _priority = 0;
};

class VibrationClip final : public engine::PlayableAsset {
public:
    // Seconds a clip's vibration is asked to last; the track stops it when the clip ends.
    static constexpr float MIN_CLIP_TIME = 10;

    float _amplitude = 0;
    float _frequency = 0;
    std::int32_t _priority = 0;

    [[nodiscard]] std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(
        engine::PlayableDirector& director) const override;

    static void Describe(engine::Fields<VibrationClip>& f) {
        f.Field("_amplitude", &VibrationClip::_amplitude)
            .Field("_frequency", &VibrationClip::_frequency)
            .Field("_priority", &VibrationClip::_priority);
    }
};

class VibrationTrackMixer final : public engine::PlayableBehaviour {
public:
    void ProcessFrame(engine::Playable& playable, const engine::FrameData& info,
                      engine::Object* playerData) override;
    void OnBehaviourPause(engine::Playable& playable, const engine::FrameData& info) override;
    void OnGraphStop(engine::Playable& playable) override;
    void OnPlayableDestroy(engine::Playable& playable) override;

    // Hands a new constant request of the clip's values (no delay) to the component, and marks it playing.
    void PlayVibration(MainGame::Vibrations::VibrationBehaviour& vibrationBehaviour,
                       const VibrationBehaviour& timelineVibrationBehaviour);
    // While playing: hands the same request to the component's StopVibration (when it still exists), then
    // clears the mark and forgets the request.
    void StopVibration();

private:
    bool _isVibrationPlay = false;
    engine::Ref<MainGame::Vibrations::VibrationBehaviour> _vibBeh;
    // Kept at one address while it plays: the vibration service knows a request by its identity.
    std::unique_ptr<MainGame::Vibrations::VibrationData> _vibrationData;
};

class VibrationTrack final : public engine::TrackAsset {
public:
    [[nodiscard]] std::shared_ptr<engine::PlayableBehaviour> CreateTrackMixer(
        engine::PlayableDirector& director, int inputCount) const override;
    static void Describe(engine::Fields<VibrationTrack>& f) { f.Base<engine::TrackAsset>(); }
};

}  // namespace Utils::Timeline
