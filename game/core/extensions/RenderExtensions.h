#pragma once
// Colour and panel helpers. The scroll view and sprite renderer forms take any type with the members
// below, so they serve the user-interface toolkit's types once those exist:
//   scroll view       int ContentChildCount() const; void SetVerticalNormalizedPosition(float)
//   sprite renderer   engine::Color color() const;   void SetColor(engine::Color)

#include <concepts>
#include <ranges>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/math/Types.h"
#include "game/core/animation/CanvasFader.h"

namespace Extensions::Render {

template <class T>
concept VerticalScroll = requires(T& scroll, const T& view, float position) {
    { view.ContentChildCount() } -> std::convertible_to<int>;
    scroll.SetVerticalNormalizedPosition(position);
};

template <class T>
concept ColoredRenderer = requires(T& renderer, const T& view, engine::Color color) {
    { view.color() } -> std::convertible_to<engine::Color>;
    renderer.SetColor(color);
};

template <class R>
concept ColoredRenderers = std::ranges::range<R> && requires(std::ranges::range_reference_t<R> item) {
    requires ColoredRenderer<std::remove_cvref_t<decltype(*item)>>;
};

class RenderExtensions {
public:
    // Scrolls so that child `siblingIndex` of the content is in view: child 0 at the top (1), the last at
    // the bottom (0). A content of one child (or none) stays at the top.
    template <VerticalScroll S>
    static void ScrollVerticalTo(S& scroll, int siblingIndex) {
        scroll.SetVerticalNormalizedPosition(VerticalPositionOf(siblingIndex, scroll.ContentChildCount()));
    }
    [[nodiscard]] static float VerticalPositionOf(int siblingIndex, int childCount);

    [[nodiscard]] static engine::Color ChangeAlpha(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
    template <ColoredRenderer R>
    static void ChangeAlpha(R& renderer, float alpha) {
        renderer.SetColor(ChangeAlpha(engine::Color(renderer.color()), alpha));
    }
    // Each renderer of the sequence (pointers or references), in order.
    template <ColoredRenderers Range>
    static void ChangeAlpha(const Range& renderers, float alpha) {
        for (auto&& renderer : renderers) ChangeAlpha(*renderer, alpha);
    }

    // Red, green and blue scaled by `value`; alpha kept.
    [[nodiscard]] static engine::Color ChangeGrayScale(engine::Color color, float value) {
        return {color.r * value, color.g * value, color.b * value, color.a};
    }

    // Shows or hides a panel without waiting. When the panel already rests at `alpha`, or already fades
    // there, only whether it takes touches changes; otherwise it fades to `alpha` (with the token: until
    // the token is cancelled).
    static void ActivateCanvas(MainGame::Animations::CanvasFader& fader, float alpha, bool interactive);
    static void ActivateCanvas(MainGame::Animations::CanvasFader& fader, float alpha, bool interactive,
                               engine::CancellationToken token);

    // Fades the panel to `alpha` (always restarting the fade) and completes when the fade ends, failing
    // with its error. A token already cancelled completes at once and changes nothing; cancelling it later
    // stops the fade where it is. A fader destroyed meanwhile ends the fade, and so the task.
    static engine::Task<> ActivateCanvasAwaitable(MainGame::Animations::CanvasFader& fader, float aplha,
                                                  bool interactive);
    static engine::Task<> ActivateCanvasAwaitable(MainGame::Animations::CanvasFader& fader, float aplha,
                                                  bool interactive, engine::CancellationToken token);
};

}  // namespace Extensions::Render
