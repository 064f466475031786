/*
 * Carries a clip's choice of opacity source from the asset into a running behaviour, and turns the
 * weights of the clips into one alpha a frame. CreatePlayable resolves just the reference its
 * source needs, through the director, and the setter it calls stores the value and the source
 * together. The mixer asks GetMaxAlpha anew each frame, so a source that changes while its clip
 * plays is followed.
 */
#include "game/ui/timeline/FadeTrack.h"

#include "engine/animation/PlayableDirector.h"

namespace Utils::Timeline {

void FadeBehaviour::SetNumber(float targetAlpha) {
    _from = TagetAplhaSetter::Number;
    _targetAlpha = targetAlpha;
}

void FadeBehaviour::SetGraphic(engine::Graphic* graphic) {
    _from = TagetAplhaSetter::Graphic;
    _graphic = graphic;
}

void FadeBehaviour::SetFader(MainGame::UI::SwitchButtonFade* fader) {
    _from = TagetAplhaSetter::Fader;
    _fader = fader;
}

void FadeBehaviour::SetNumber(MainGame::UI::SettingsTransparencyGetter* settings) {
    _from = TagetAplhaSetter::Settings;
    _settings = settings;
}

float FadeBehaviour::GetMaxAlpha() const {
    switch (_from) {
        case TagetAplhaSetter::Number:
            return _targetAlpha;
        case TagetAplhaSetter::Graphic:
            if (const auto* graphic = GetGraphic()) return graphic->alpha();
            break;
        case TagetAplhaSetter::Fader:
            if (const auto* fader = GetFader()) return fader->FadeIn();
            break;
        case TagetAplhaSetter::Settings:
            if (const auto* settings = GetSettings()) return settings->Opacity();
            break;
    }
    // Reached when the chosen reference is null. A behaviour made for another source than Number
    // still holds the initial 0 here, because the clip's own _targetAlpha is not passed on to it.
    return _targetAlpha;
}

std::shared_ptr<engine::PlayableBehaviour> FadeClip::CreatePlayable(
    engine::PlayableDirector& director) const {
    auto behaviour = std::make_shared<FadeBehaviour>();
    switch (_from) {
        case TagetAplhaSetter::Number:
            behaviour->SetNumber(_targetAlpha);
            break;
        case TagetAplhaSetter::Graphic:
            behaviour->SetGraphic(_graphic.Resolve(director));
            break;
        case TagetAplhaSetter::Fader:
            behaviour->SetFader(_fader.Resolve(director));
            break;
        case TagetAplhaSetter::Settings:
            // The pointer type selects the overload, so the source becomes Settings, not Number.
            behaviour->SetNumber(_settings.Resolve(director));
            break;
    }
    return behaviour;
}

void FadeTrackMixer::ProcessFrame(engine::Playable& playable, const engine::FrameData&,
                                  engine::Object* playerData) {
    auto* graphic = engine::ObjectAs<engine::Graphic>(playerData);
    if (!graphic) return;
    float alpha = 0;
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        const float weight = playable.GetInputWeight(i);
        const auto* behaviour = playable.GetInputBehaviour<FadeBehaviour>(i);
        // A clip of weight 0 is skipped, or it would wipe out the alpha of an earlier one. Weights
        // 0.5 and 0.25 over full opacities 1 and 0.8 end at 0.2, not 0.7.
        if (weight > 0 && behaviour) alpha = weight * behaviour->GetMaxAlpha();
    }
    graphic->SetAlpha(alpha);
}

std::shared_ptr<engine::PlayableBehaviour> FadeTrack::CreateTrackMixer(engine::PlayableDirector&, int) const {
    return std::make_shared<FadeTrackMixer>();
}

}  // namespace Utils::Timeline
