/*
 * Turns the weights of the clips into one term and one alpha a frame, written to two objects: the
 * term goes to the component bound to the track, the alpha to the text object of the chosen clip.
 * CreatePlayable resolves that text object through the director once, when the playable is made.
 */
#include "game/ui/timeline/SubtitleTrack.h"

#include "engine/animation/PlayableDirector.h"
#include "game/ui/LocalizedText.h"

void SubtitleBehaviour::SetAlpha(float alpha) {
    if (engine::Text* text = TMP()) text->SetAlpha(alpha);
}

std::shared_ptr<engine::PlayableBehaviour> SubtitleClip::CreatePlayable(
    engine::PlayableDirector& director) const {
    return std::make_shared<SubtitleBehaviour>(_tmp.Resolve(director), _localizedString);
}

void SubtitleTrackMixer::ProcessFrame(engine::Playable& playable, const engine::FrameData&,
                                      engine::Object* playerData) {
    auto* localize = engine::ObjectAs<MainGame::UI::LocalizedText>(playerData);
    if (!localize || playable.GetInputCount() == 0) return;
    // A clip of another kind (no subtitle behaviour) takes no part.
    SubtitleBehaviour* chosen = playable.GetInputBehaviour<SubtitleBehaviour>(0);
    float alpha = playable.GetInputWeight(0);
    // Input 0 has seeded both values, so the loop starts at 1. Weights 0.75 and 0.25 give the
    // second clip's term at alpha 1.
    for (int i = 1; i < playable.GetInputCount(); ++i) {
        const float weight = playable.GetInputWeight(i);
        auto* behaviour = playable.GetInputBehaviour<SubtitleBehaviour>(i);
        if (weight <= 0 || !behaviour) continue;
        chosen = behaviour;
        alpha += weight;
    }
    if (!chosen) return;
    chosen->SetAlpha(alpha);
    localize->SetTerm(chosen->Term());
}

std::shared_ptr<engine::PlayableBehaviour> SubtitleTrack::CreateTrackMixer(engine::PlayableDirector&,
                                                                           int) const {
    return std::make_shared<SubtitleTrackMixer>();
}
