#pragma once
// The icon of one hint on the hints page: the hint's sprite on a button, a lock over it while the hint is
// locked, and a done mark once it is completed. A click while the lock shows is ignored.
//
// Content ("type": "HintView"): "_button" (Button; the Image on its object is tinted), "_mainImage" (Image),
// "_lockImage" (Image), "_done" (the done mark's object), "_effect" (UiEffect, grey when done),
// "_normalColor", "_selectedColor". The main image, the lock and the done mark are shown and hidden by
// activating their objects, so each sits on an object of its own.

#include "engine/content/Fields.h"
#include "engine/content/Sprite.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEffect.h"
#include "game/ui/hints/HintOpening.h"

namespace MainGame::Hints {

class HintView : public engine::Behaviour {
public:
    HintView() = default;
    // A copy has the settings and looks, not the listeners.
    HintView(const HintView& other)
        : engine::Behaviour(other),
          _button(other._button),
          _mainImage(other._mainImage),
          _lockImage(other._lockImage),
          _done(other._done),
          _effect(other._effect),
          _normalColor(other._normalColor),
          _selectedColor(other._selectedColor),
          _type(other._type),
          _completed(other._completed) {}
    HUSH_CLONABLE(HintView)
    void OnCloned(const engine::CloneMap& map) override;

    engine::Event<> OnClicked;

    void SetImage(engine::Sprite sprite);
    // Visible: the icon works; Locked: the lock shows and the button takes no clicks.
    void SetVisualizationType(VisualizationType type);
    // The button works and the main image shows while active; the lock shows while not. A completed icon's
    // button stays off and grey whatever the visualization says.
    void SetActive(bool active);
    // Tint the button's image; a completed icon keeps its look.
    void Select();
    void Deselect();
    // Completed: the done mark, a fully transparent button image, the button off and a grey icon.
    void SetCompleted(bool completed);

    [[nodiscard]] VisualizationType Type() const { return _type; }
    [[nodiscard]] bool Completed() const { return _completed; }
    [[nodiscard]] engine::Button* Button() const { return _button.Get(); }

    static void Describe(engine::Fields<HintView>& f) {
        f.Ref("_button", &HintView::_button)
            .Ref("_mainImage", &HintView::_mainImage)
            .Ref("_lockImage", &HintView::_lockImage)
            .Ref("_done", &HintView::_done)
            .Ref("_effect", &HintView::_effect)
            .Field("_normalColor", &HintView::_normalColor)
            .Field("_selectedColor", &HintView::_selectedColor);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clicked();
    [[nodiscard]] engine::Image* ButtonImage() const;
    void Tint(engine::Color color);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _mainImage;
    engine::Ref<engine::Image> _lockImage;
    engine::Ref<engine::GameObject> _done;
    engine::Ref<engine::UiEffect> _effect;
    engine::Color _normalColor{1, 1, 1, 1};
    engine::Color _selectedColor{1, 1, 1, 1};
    engine::Subscription _clicked;
    VisualizationType _type = VisualizationType::Visible;
    bool _completed = false;
};

}  // namespace MainGame::Hints
