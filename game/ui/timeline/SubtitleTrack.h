#pragma once
// Subtitles on a timeline: each clip names a localization term and the text object that shows it; the
// track is bound to the localized-text component whose term it sets.
//
//   {"type": "SubtitleTrack", "name": "Subtitles", "clips": [{"start": 1, "duration": 2, "blendOut": 0.25,
//     "asset": {"type": "SubtitleClip", "_localizedString": "Intro_1",
//               "_tmp": {"exposedName": "Canvas/Subtitle"}}}]}
//
// Every frame the mixer starts from the first clip (its term, alpha = its weight), and each later clip
// with weight replaces the term and adds its weight to the alpha. So between clips the first clip's term
// shows at alpha 0; in a blend of two clips the later one's term shows at the sum of their weights.

#include <memory>
#include <string>

#include "engine/animation/Timeline.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

class SubtitleBehaviour final : public engine::PlayableBehaviour {
public:
    SubtitleBehaviour(engine::Text* tmp, std::string term) : _tmp(tmp), _term(std::move(term)) {}

    // The text object, or null when unresolved or gone.
    [[nodiscard]] engine::Text* TMP() const { return _tmp.Get(); }
    [[nodiscard]] const std::string& Term() const { return _term; }
    // The text object's alpha (nothing without one).
    void SetAlpha(float alpha);

private:
    engine::Ref<engine::Text> _tmp;
    std::string _term;
};

class SubtitleClip final : public engine::PlayableAsset {
public:
    std::string _localizedString;  // the localization term
    engine::ExposedReference<engine::Text> _tmp;

    [[nodiscard]] std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(
        engine::PlayableDirector& director) const override;

    static void Describe(engine::Fields<SubtitleClip>& f) {
        f.Field("_localizedString", &SubtitleClip::_localizedString).Field("_tmp", &SubtitleClip::_tmp);
    }
};

class SubtitleTrackMixer final : public engine::PlayableBehaviour {
public:
    void ProcessFrame(engine::Playable& playable, const engine::FrameData& info,
                      engine::Object* playerData) override;
};

class SubtitleTrack final : public engine::TrackAsset {
public:
    [[nodiscard]] std::shared_ptr<engine::PlayableBehaviour> CreateTrackMixer(
        engine::PlayableDirector& director, int inputCount) const override;
    static void Describe(engine::Fields<SubtitleTrack>& f) { f.Base<engine::TrackAsset>(); }
};
