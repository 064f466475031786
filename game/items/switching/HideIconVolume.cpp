/*
 * Counts tagged colliders inside the trigger and switches the icons when the count leaves or
 * returns to zero. Trigger events act at once, even during the start-up delay.
 */
#include "game/items/switching/HideIconVolume.h"

#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "game/core/AsyncExtensions.h"

namespace MainGame {

using Extensions::Async::AsyncExtensions;

namespace {
constexpr const char* kViewpointTag = "RenderController";
constexpr float kStartDelay = 1.0f;
}  // namespace

void HideIconVolume::Start() {
    _cts = AsyncExtensions::Refresh(_cts);
    ShowAfterStart(_cts->Token()).Forget();
}

engine::Task<> HideIconVolume::ShowAfterStart(engine::CancellationToken token) {
    co_await engine::Delay(kStartDelay, token);
    // Also hides icons that were left enabled in the scene when nobody is inside.
    SetIconsEnabled(_collisionCount > 0);
}

void HideIconVolume::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kViewpointTag)) return;
    // Two colliders entering take the count 0, 1, 2, and only the first enables the icons; on
    // leaving, only the step from 1 to 0 disables them.
    if (_collisionCount++ == 0) SetIconsEnabled(true);
}

void HideIconVolume::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(kViewpointTag)) return;
    if (_collisionCount-- == 1) SetIconsEnabled(false);
}

void HideIconVolume::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_cts);
}

void HideIconVolume::SetIconsEnabled(bool enabled) {
    for (const auto& icon : _icons)
        if (engine::Renderer* renderer = icon.Get()) renderer->SetEnabled(enabled);
}

}  // namespace MainGame
