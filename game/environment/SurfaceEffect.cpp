/*
 * Plays one random clip and then removes the object that played it. Each PlayEffect call takes a
 * fresh token in place of the last call's, and OnDestroy cancels the current one, so a superseded
 * call stops before it reaches Destroy.
 */
#include "game/environment/SurfaceEffect.h"

#include "engine/async/Wait.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::Environment {

using Extensions::Async::AsyncExtensions;

SurfaceEffect::SurfaceEffect() : _token(std::make_unique<engine::CancellationTokenSource>()) {}

// The token source sits in a unique_ptr and cannot be copied; _audioSource is taken over as it is
// until OnCloned remaps it.
SurfaceEffect::SurfaceEffect(const SurfaceEffect& other)
    : engine::Behaviour(other),
      _audioSource(other._audioSource),
      _soundEffects(other._soundEffects),
      _token(std::make_unique<engine::CancellationTokenSource>()) {}

void SurfaceEffect::OnCloned(const engine::CloneMap& map) {
    map.Remap(_audioSource);
}

engine::Task<> SurfaceEffect::PlayEffect() {
    _token = AsyncExtensions::Refresh(std::move(_token));
    const engine::CancellationToken token = _token->Token();
    engine::AudioSource* source = _audioSource.Get();
    if (!source) co_return;
    Clip clip;
    Extensions::ExtensionUtilities::TryGetRandom(_soundEffects, clip);
    source->SetClip(clip);
    source->Play();
    try {
        // _audioSource is looked up anew on each pass, since the source may go during the wait;
        // the loop then ends and the object is still destroyed.
        while (!token.IsCancellationRequested() && _audioSource && _audioSource->isPlaying()) {
            co_await engine::NextFrame(token);
        }
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    // A cancelled loop can also end by its own condition, without the exception.
    if (token.IsCancellationRequested()) co_return;
    engine::Destroy(gameObject());
}

void SurfaceEffect::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

}  // namespace MainGame::Environment
