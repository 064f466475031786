#pragma once
// Three small widgets of the in-game interface:
//   PauseView              the pause page's two buttons, reported as a menu click and a continue click while
//                          the view is enabled
//   CollectableUI          the counter that flashes up when a collectable is picked up: "found/total", shown
//                          for _visibleTime seconds of game time after the latest pick-up
//   ButtonSelectAnimation  recolours and rescales a selected button
//
// Content:
//   "PauseView"              "_menu", "_continue" (Buttons)
//   "CollectableUI"          "_canvas" (CanvasFader), "_number" (Text), "_visibleTime" (seconds)
//   "ButtonSelectAnimation"  "_image" (Image), "_normalColor", "_pressedColor", "_subImage" (a transform),
//                            "_normalScale", "_pressedScale"

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/core/animation/CanvasFader.h"

namespace MainGame::UI {

class PauseView final : public engine::Behaviour {
public:
    PauseView() = default;
    PauseView(engine::Button& menu, engine::Button& resume) : _menu(menu), _continue(resume) {}
    // A copy has the buttons, not the subscriptions.
    PauseView(const PauseView& other)
        : engine::Behaviour(other), _menu(other._menu), _continue(other._continue) {}
    HUSH_CLONABLE(PauseView)
    void OnCloned(const engine::CloneMap& map) override;

    engine::Event<> OnMenuClicked;
    engine::Event<> OnContinueClicked;

    static void Describe(engine::Fields<PauseView>& f) {
        f.Ref("_menu", &PauseView::_menu).Ref("_continue", &PauseView::_continue);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> _menu;
    engine::Ref<engine::Button> _continue;
    engine::Subscription _menuClick, _continueClick;  // the subscriptions, held while enabled
};

class CollectableUI final : public engine::Behaviour {
public:
    CollectableUI() = default;
    CollectableUI(Animations::CanvasFader& canvas, engine::Text& number, float visibleTime)
        : _canvas(canvas), _number(number), _visibleTime(visibleTime) {}
    // A copy has the settings and a token of its own.
    CollectableUI(const CollectableUI& other)
        : engine::Behaviour(other),
          _canvas(other._canvas),
          _number(other._number),
          _visibleTime(other._visibleTime) {}
    HUSH_CLONABLE(CollectableUI)
    void OnCloned(const engine::CloneMap& map) override;

    // Shows "number/from" and flashes the counter; a flash already running gives way to this one.
    void VisualizeCollecatables(int number, int from);

    static void Describe(engine::Fields<CollectableUI>& f) {
        f.Ref("_canvas", &CollectableUI::_canvas)
            .Ref("_number", &CollectableUI::_number)
            .Field("_visibleTime", &CollectableUI::_visibleTime);
    }

protected:
    void OnDestroy() override;

private:
    engine::Task<> Flash(engine::CancellationToken token);

    engine::Ref<Animations::CanvasFader> _canvas;
    engine::Ref<engine::Text> _number;
    float _visibleTime = 0;
    std::unique_ptr<engine::CancellationTokenSource> _token =
        std::make_unique<engine::CancellationTokenSource>();
};

class ButtonSelectAnimation final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ButtonSelectAnimation>& f) {
        f.Ref("_image", &ButtonSelectAnimation::_image)
            .Field("_normalColor", &ButtonSelectAnimation::_normalColor)
            .Field("_pressedColor", &ButtonSelectAnimation::_pressedColor)
            .Ref("_subImage", &ButtonSelectAnimation::_subImage)
            .Field("_normalScale", &ButtonSelectAnimation::_normalScale)
            .Field("_pressedScale", &ButtonSelectAnimation::_pressedScale);
    }
    struct Look {
        engine::Color color{1, 1, 1, 1};
        engine::Vector3 scale{1, 1, 1};
    };

    ButtonSelectAnimation() = default;
    ButtonSelectAnimation(engine::Image& image, engine::Transform& subImage, Look normal, Look pressed)
        : _image(image),
          _normalColor(normal.color),
          _pressedColor(pressed.color),
          _subImage(subImage),
          _normalScale(normal.scale),
          _pressedScale(pressed.scale) {}
    HUSH_CLONABLE(ButtonSelectAnimation)
    void OnCloned(const engine::CloneMap& map) override;

    // The pressed colour and scale when active, the normal ones otherwise.
    void SetActive(bool active);

private:
    engine::Ref<engine::Image> _image;
    engine::Color _normalColor{1, 1, 1, 1};
    engine::Color _pressedColor{1, 1, 1, 1};
    engine::Ref<engine::Transform> _subImage;
    engine::Vector3 _normalScale{1, 1, 1};
    engine::Vector3 _pressedScale{1, 1, 1};
};

}  // namespace MainGame::UI
