/*
 * Turns the weights of the clips into the start and stop of a single vibration request.
 * ProcessFrame starts one at the first weighted clip while none plays and stops it when all inputs
 * are silent. Pause, graph stop and destruction end in the same StopVibration, which may be called
 * repeatedly because it returns at once when nothing is marked as playing.
 */
#include "game/ui/timeline/VibrationTrack.h"

#include "engine/animation/PlayableDirector.h"

namespace Utils::Timeline {

void VibrationBehaviour::SetVibration(float amplitude, float frequency, float duration,
                                      std::int32_t priority) {
    _amplitude = amplitude;
    _frequency = frequency;
    _duration = duration;
    _priority = priority;
}

std::shared_ptr<engine::PlayableBehaviour> VibrationClip::CreatePlayable(engine::PlayableDirector&) const {
    auto behaviour = std::make_shared<VibrationBehaviour>();
    // The request gets the fixed 10 s rather than the clip's length, and relies on the mixer to
    // cut it short: a clip of 0.5 s ends when its weight falls to 0.
    behaviour->SetVibration(_amplitude, _frequency, MIN_CLIP_TIME, _priority);
    return behaviour;
}

void VibrationTrackMixer::ProcessFrame(engine::Playable& playable, const engine::FrameData&,
                                       engine::Object* playerData) {
    const int count = playable.GetInputCount();
    if (count == 0) return;
    _vibBeh = engine::ObjectAs<MainGame::Vibrations::VibrationBehaviour>(playerData);
    int silent = 0;
    for (int i = 0; i < count; ++i) {
        if (playable.GetInputWeight(i) > 0) {
            const auto* clip = playable.GetInputBehaviour<VibrationBehaviour>(i);
            // PlayVibration sets the mark, so a second weighted clip in the same loop is passed
            // over. With no component bound the mark stays clear and the next frame tries again.
            if (!_isVibrationPlay && clip && _vibBeh) PlayVibration(*_vibBeh, *clip);
        } else {
            ++silent;
        }
    }
    // Inputs count by weight alone: of three with weights 0, 0.2 and 0, two are silent and the
    // vibration goes on.
    if (silent == count && _isVibrationPlay) StopVibration();
}

void VibrationTrackMixer::OnBehaviourPause(engine::Playable&, const engine::FrameData&) {
    StopVibration();
}

void VibrationTrackMixer::OnGraphStop(engine::Playable&) {
    StopVibration();
}

void VibrationTrackMixer::OnPlayableDestroy(engine::Playable&) {
    StopVibration();
}

void VibrationTrackMixer::PlayVibration(MainGame::Vibrations::VibrationBehaviour& vibrationBehaviour,
                                        const VibrationBehaviour& timelineVibrationBehaviour) {
    auto data = std::make_unique<MainGame::Vibrations::VibrationData>();
    data->SetData(MainGame::Vibrations::VibrationDataConstants{timelineVibrationBehaviour.Amplitude(),
                                                               timelineVibrationBehaviour.Frequency(),
                                                               timelineVibrationBehaviour.Duration()},
                  0, timelineVibrationBehaviour.Priority());
    _vibrationData = std::move(data);
    _vibBeh = &vibrationBehaviour;
    _isVibrationPlay = true;
    // The component gets a reference to the stored request, not to a local, so that StopVibration
    // can later hand over the same object.
    vibrationBehaviour.PlayVibration(*_vibrationData);
}

void VibrationTrackMixer::StopVibration() {
    if (!_isVibrationPlay) return;
    // The mark goes even when the component is gone, so a component bound later starts afresh.
    if (auto* component = _vibBeh.Get(); component && _vibrationData)
        component->StopVibration(*_vibrationData);
    _isVibrationPlay = false;
    // Released only after the component was told to stop, since that call needs the request.
    _vibrationData.reset();
}

std::shared_ptr<engine::PlayableBehaviour> VibrationTrack::CreateTrackMixer(engine::PlayableDirector&,
                                                                            int) const {
    return std::make_shared<VibrationTrackMixer>();
}

}  // namespace Utils::Timeline
