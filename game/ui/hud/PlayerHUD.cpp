/*
 * Carries out single HUD operations on the referenced widgets and keeps little state of its own.
 * Show and hide calls pass through the static Enable and Disable, which require the switcher;
 * other widgets are tested first and skipped when absent, except the interaction widgets and the
 * counters, which are required too. Update runs the desktop start-up once, so Construct has to
 * come before the first Update for its settings to count. Dispose passes on to the switchers, the
 * notification and the save fader.
 */
#include "game/ui/hud/PlayerHUD.h"

#include "engine/async/Wait.h"
#include "engine/scene/Instantiate.h"

namespace MainGame::UI {

// Lists the fields by hand so that _platformSettings, _started and _pulse keep their defaults: a
// copy needs its own Construct and runs its own start-up on its first Update. A new content field
// has to be added here as well as in Describe, and in OnCloned if it is a reference, or copies
// lose it.
PlayerHUD::PlayerHUD(const PlayerHUD& other)
    : engine::Behaviour(other),
      _lookAt(other._lookAt),
      _playerHUD(other._playerHUD),
      _aimPoint(other._aimPoint),
      _pauseButton(other._pauseButton),
      _interactionImage(other._interactionImage),
      _interactionGroup(other._interactionGroup),
      _crouchUI(other._crouchUI),
      _interactUI(other._interactUI),
      _backUI(other._backUI),
      _apply(other._apply),
      _moveUI(other._moveUI),
      _dropUI(other._dropUI),
      _hint(other._hint),
      _pause(other._pause),
      _backpack(other._backpack),
      _hintNotification(other._hintNotification),
      _save(other._save),
      _hintCanvas(other._hintCanvas),
      _backpackVisualization(other._backpackVisualization),
      _flashTimeline(other._flashTimeline),
      _vignette(other._vignette),
      _hintPCAnimationName(other._hintPCAnimationName) {}

void PlayerHUD::OnCloned(const engine::CloneMap& map) {
    map.Remap(_lookAt);
    map.Remap(_playerHUD);
    map.Remap(_aimPoint);
    map.Remap(_pauseButton);
    map.Remap(_interactionImage);
    map.Remap(_interactionGroup);
    map.Remap(_crouchUI);
    map.Remap(_interactUI);
    map.Remap(_backUI);
    map.Remap(_apply);
    map.Remap(_moveUI);
    map.Remap(_dropUI);
    map.Remap(_hint);
    map.Remap(_pause);
    map.Remap(_backpack);
    map.Remap(_hintNotification);
    map.Remap(_save);
    map.Remap(_hintCanvas);
    map.Remap(_backpackVisualization);
    map.Remap(_flashTimeline);
    map.Remap(_vignette);
}

// The nine switchers, the interaction icon and the counters are the HUD itself: a template without one is a
// content fault. The screen effects, the notification and the indicators may be left out.
void PlayerHUD::Enable(const engine::Ref<IAnimatableSwitcher>& switcher, const char* field) {
    engine::Required(switcher, "PlayerHUD", field).Enable();
}

void PlayerHUD::Disable(const engine::Ref<IAnimatableSwitcher>& switcher, const char* field) {
    engine::Required(switcher, "PlayerHUD", field).Disable();
}

// Unlike Enable and Disable, accepts an empty reference, so a partly filled HUD can still be torn
// down.
void PlayerHUD::Dispose(const engine::Ref<IAnimatableSwitcher>& switcher) {
    if (IAnimatableSwitcher* s = switcher.Get()) s->Dispose();
}

BackpackVisualization& PlayerHUD::Backpack() const {
    return engine::Required(_backpackVisualization, "PlayerHUD", "_backpackVisualization");
}

void PlayerHUD::SetInteractionIcon(const engine::Sprite& sprite) {
    engine::Required(_interactionImage, "PlayerHUD", "_interactionImage").SetSprite(sprite);
}

void PlayerHUD::SetInteractionColor(const engine::Color& color) {
    engine::Required(_interactionImage, "PlayerHUD", "_interactionImage").SetColor(color);
}

void PlayerHUD::IgnoreInteractionGroup(bool ignore) {
    engine::Required(_interactionGroup, "PlayerHUD", "_interactionGroup").SetIgnoreParentGroups(ignore);
}

void PlayerHUD::HideHint() {
    if (TemporarySwitchSprite* notification = _hintNotification.Get()) notification->SetDefault();
    Disable(_hint, "_hint");
}

void PlayerHUD::NewHint() {
    // The switch is a task that is not awaited here, so the call returns without waiting for its
    // end.
    if (TemporarySwitchSprite* notification = _hintNotification.Get()) notification->Switch().Forget();
}

void PlayerHUD::ShowSave() {
    if (Animations::TemporaryFader* save = _save.Get()) save->TemporaryFade();
}

void PlayerHUD::SetItemsCount(Items::BackpackItemType type, int number) {
    Backpack().SetItemsCount(type, number);
}

void PlayerHUD::SetLookAt(bool enabled) {
    if (engine::GameObject* aim = _aimPoint.Get()) aim->SetActive(enabled);
    if (engine::Image* look = _lookAt.Get()) look->SetEnabled(enabled);
}

void PlayerHUD::HideAll() {
    Disable(_crouchUI, "_crouchUI");
    Disable(_interactUI, "_interactUI");
    Disable(_dropUI, "_dropUI");
    Disable(_apply, "_apply");
    Disable(_backUI, "_backUI");
    Disable(_moveUI, "_moveUI");
    // Goes straight to the switcher, not through HideHint, so the notification is not set back to
    // its default.
    Disable(_hint, "_hint");
    Disable(_pause, "_pause");
    Disable(_backpack, "_backpack");
    if (engine::GameObject* aim = _aimPoint.Get()) aim->SetActive(false);
}

void PlayerHUD::SetPulse(bool pulse) {
    // Stored even without an animator, so IsVignettePulsing reports the last request, not what is
    // on screen.
    _pulse = pulse;
    if (engine::Animator* animator = _vignette.Get()) animator->SetBool("Pulse", pulse);
}

engine::Task<> PlayerHUD::PlayPhotoFlash(engine::CancellationToken token) {
    // The local copy lives in the coroutine frame, so the loop reads no HUD member after a
    // suspension. The loop tests the reference again each frame because the timeline may be gone
    // by then.
    const engine::Ref<engine::PlayableDirector> timeline = _flashTimeline;
    if (!timeline) co_return;
    timeline->SetTime(0);
    timeline->Play();
    // No temporaries in an awaited expression that may throw: GCC 12 destroys them twice.
    while (timeline && timeline->state() == engine::PlayState::Playing) {
        auto frame = engine::NextFrame(token);
        co_await frame;
    }
}

void PlayerHUD::Dispose() {
    Dispose(_crouchUI);
    Dispose(_interactUI);
    Dispose(_dropUI);
    Dispose(_apply);
    Dispose(_backUI);
    Dispose(_moveUI);
    Dispose(_hint);
    Dispose(_pause);
    Dispose(_backpack);
    if (TemporarySwitchSprite* notification = _hintNotification.Get()) notification->Dispose();
    if (engine::GameObject* pause = _pauseButton.Get()) pause->SetActive(false);
    if (engine::GameObject* aim = _aimPoint.Get()) aim->SetActive(false);
    if (Animations::TemporaryFader* save = _save.Get()) save->Dispose();
}

void PlayerHUD::Update() {
    if (_started) return;
    // Set before the start-up runs, so later updates return at once; settings injected after this
    // point no longer change the choice.
    _started = true;
    // Without injected settings the run's platform decides, as for a default settings asset.
    const PlatformSettings fallback;
    if (!(_platformSettings ? *_platformSettings : fallback).IsMobile()) DesktopStart();
}

// The animation name is set before RebindAnimator, and the canvas is inactive with alpha 0 while
// the animator is rebound. The canvas ends up active even if it was inactive before. Either widget
// may be missing without stopping the other's steps.
void PlayerHUD::DesktopStart() {
    TemporarySwitchSprite* notification = _hintNotification.Get();
    if (notification) notification->SetAnimationName(_hintPCAnimationName);
    engine::CanvasGroup* canvas = _hintCanvas.Get();
    if (canvas) {
        canvas->gameObject().SetActive(false);
        canvas->SetAlpha(0);
    }
    if (notification) notification->RebindAnimator();
    if (canvas) canvas->gameObject().SetActive(true);
}

}  // namespace MainGame::UI
