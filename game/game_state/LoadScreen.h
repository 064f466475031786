#pragma once
// The designers' load screen, the receiver of a load's progress (0..1): logs "Loading {0}%" each time the
// whole percentage changes, and shows the value on its slider when it has one.
//
// Content ("type": "LoadScreen"): "_slider", the Slider that shows the progress (optional).

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"
#include "game/game_state/AsyncSceneLoader.h"

namespace MainGame::Scenes {

class LoadScreen : public engine::Behaviour, public IProgressable {
public:
    LoadScreen() = default;
    // A copy has the slider, not the progress shown so far.
    LoadScreen(const LoadScreen& other) : engine::Behaviour(other), _slider(other._slider) {}
    HUSH_CLONABLE(LoadScreen)

    static void Describe(engine::Fields<LoadScreen>& f) { f.Ref("_slider", &LoadScreen::_slider); }

    void Report(float value) override;
    [[nodiscard]] float Value() const { return _value; }

protected:
    void OnCloned(const engine::CloneMap& map) override { map.Remap(_slider); }

private:
    engine::Ref<engine::Slider> _slider;
    float _value = 0;
    int _lastPercent = -1;
};

}  // namespace MainGame::Scenes
