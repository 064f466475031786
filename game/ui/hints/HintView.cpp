/*
 * Combines three inputs into the look of one icon: the visualization type, selection and
 * completion. Completion outranks the other two: while _completed is set, SetActive keeps the
 * button off and Select and Deselect tint nothing. Each reference is checked before use, so an
 * icon without, say, a lock image skips that step. Clicks reach OnClicked only between OnEnable
 * and OnDisable.
 */
#include "game/ui/hints/HintView.h"

#include <utility>

namespace MainGame::Hints {

void HintView::OnCloned(const engine::CloneMap& map) {
    map.Remap(_button);
    map.Remap(_mainImage);
    map.Remap(_lockImage);
    map.Remap(_done);
    map.Remap(_effect);
}

void HintView::OnEnable() {
    if (auto* button = _button.Get()) _clicked = button->onClick.Connect([this] { Clicked(); });
}

void HintView::OnDisable() {
    _clicked.Reset();
}

void HintView::Clicked() {
    // Reads the lock's object itself, not _type, so a lock switched on by SetActive(false) alone
    // also stops the click.
    if (auto* lock = _lockImage.Get(); lock && lock->gameObject().activeSelf()) return;
    OnClicked.Invoke();
}

void HintView::SetImage(engine::Sprite sprite) {
    if (auto* image = _mainImage.Get()) image->SetSprite(std::move(sprite));
}

void HintView::SetVisualizationType(VisualizationType type) {
    _type = type;
    SetActive(type == VisualizationType::Visible);
    if (auto* effect = _effect.Get(); effect && !_completed)
        effect->SetEffectMode(engine::UiEffectMode::None);
}

void HintView::SetActive(bool active) {
    if (auto* button = _button.Get()) button->SetInteractable(active && !_completed);
    if (auto* lock = _lockImage.Get()) lock->gameObject().SetActive(!active);
    if (auto* image = _mainImage.Get()) image->gameObject().SetActive(active);
}

void HintView::Select() {
    if (!_completed) Tint(_selectedColor);
}

void HintView::Deselect() {
    if (!_completed) Tint(_normalColor);
}

void HintView::SetCompleted(bool completed) {
    _completed = completed;
    if (auto* done = _done.Get()) done->SetActive(completed);
    // Clearing completion only hides the done mark; the button and the effect follow at the next
    // SetVisualizationType.
    if (!completed) return;
    if (auto* image = ButtonImage()) image->SetAlpha(0);
    if (auto* button = _button.Get()) button->SetInteractable(false);
    if (auto* effect = _effect.Get()) effect->SetEffectMode(engine::UiEffectMode::Grayscale);
}

engine::Image* HintView::ButtonImage() const {
    auto* button = _button.Get();
    return button ? button->GetComponent<engine::Image>() : nullptr;
}

void HintView::Tint(engine::Color color) {
    if (auto* image = ButtonImage()) image->SetColor(color);
}

}  // namespace MainGame::Hints
