#pragma once
// A fade on a timeline: the track is bound to a UI graphic whose alpha it sets every frame. Each clip
// says where its full opacity comes from (_from): a number, another graphic's current alpha, a
// SwitchButtonFade's shown alpha, or the player's HUD opacity setting.
//
//   {"type": "FadeTrack", "name": "Fade", "clips": [{"start": 0, "duration": 1, "blendIn": 0.5,
//     "asset": {"type": "FadeClip", "_from": "Settings", "_settings": {"exposedName": "Hud/Opacity"}}}]}
//
// Every frame: alpha = 0, then each clip with weight in turn sets alpha = weight x its full opacity (a later
// clip replaces an earlier one; weights are not summed). Outside every clip the graphic is transparent.

#include <memory>

#include "engine/animation/Timeline.h"
#include "engine/json/Enums.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/ui/hud/SettingsTransparencyGetter.h"
#include "game/ui/hud/SwitchButtonFade.h"

namespace Utils::Timeline {

enum class TagetAplhaSetter { Number = 0, Graphic = 1, Fader = 2, Settings = 3 };
HUSH_ENUM_NAMES(TagetAplhaSetter, Number, Graphic, Fader, Settings)

class FadeBehaviour final : public engine::PlayableBehaviour {
public:
    // Each setter also chooses its source.
    void SetNumber(float targetAlpha);
    void SetGraphic(engine::Graphic* graphic);
    void SetFader(MainGame::UI::SwitchButtonFade* fader);
    void SetNumber(MainGame::UI::SettingsTransparencyGetter* settings);

    [[nodiscard]] TagetAplhaSetter From() const { return _from; }
    [[nodiscard]] float GetNumber() const { return _targetAlpha; }
    [[nodiscard]] engine::Graphic* GetGraphic() const { return _graphic.Get(); }
    [[nodiscard]] MainGame::UI::SwitchButtonFade* GetFader() const { return _fader.Get(); }
    [[nodiscard]] MainGame::UI::SettingsTransparencyGetter* GetSettings() const { return _settings.Get(); }
    // The full opacity from the chosen source; a missing reference falls back to the target alpha (0 unless
    // the source is Number).
    [[nodiscard]] float GetMaxAlpha() const;

private:
    TagetAplhaSetter _from = TagetAplhaSetter::Number;
    engine::Ref<MainGame::UI::SwitchButtonFade> _fader;
    engine::Ref<engine::Graphic> _graphic;
    engine::Ref<MainGame::UI::SettingsTransparencyGetter> _settings;
    float _targetAlpha = 0;
};

class FadeClip final : public engine::PlayableAsset {
public:
    TagetAplhaSetter _from = TagetAplhaSetter::Number;
    engine::ExposedReference<MainGame::UI::SwitchButtonFade> _fader;
    engine::ExposedReference<engine::Graphic> _graphic;
    engine::ExposedReference<MainGame::UI::SettingsTransparencyGetter> _settings;
    float _targetAlpha = 1;

    [[nodiscard]] std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(
        engine::PlayableDirector& director) const override;

    static void Describe(engine::Fields<FadeClip>& f) {
        f.Field("_from", &FadeClip::_from)
            .Field("_fader", &FadeClip::_fader)
            .Field("_graphic", &FadeClip::_graphic)
            .Field("_settings", &FadeClip::_settings)
            .Field("_targetAlpha", &FadeClip::_targetAlpha);
    }
};

class FadeTrackMixer final : public engine::PlayableBehaviour {
public:
    void ProcessFrame(engine::Playable& playable, const engine::FrameData& info,
                      engine::Object* playerData) override;
};

class FadeTrack final : public engine::TrackAsset {
public:
    [[nodiscard]] std::shared_ptr<engine::PlayableBehaviour> CreateTrackMixer(
        engine::PlayableDirector& director, int inputCount) const override;
    static void Describe(engine::Fields<FadeTrack>& f) { f.Base<engine::TrackAsset>(); }
};

}  // namespace Utils::Timeline
