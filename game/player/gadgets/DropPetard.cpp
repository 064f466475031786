/*
 * Runs each thrown petard as its own detached coroutine. Drop has the factory build the copy and
 * starts WaitExplode, which slides it out, lets go of it, pushes it and, once the fuse is out,
 * reports the blast through ExplodeAtPoint. The coroutines share one token source, so a single
 * Dispose cancels them together, and a disposed source makes later Drop calls end in an error.
 */
#include "game/player/gadgets/DropPetard.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/AsyncExtensions.h"
#include "game/player/CameraMotion.h"
#include "game/player/gadgets/Petard.h"
#include "game/player/gadgets/PetardFactory.h"
#include "game/player/gadgets/PetardsConfig.h"
#include "game/player/gadgets/PetardsLauncher.h"

namespace MainGame::Character {

using Extensions::Async::AsyncExtensions;

DropPetard::DropPetard() : _token(std::make_unique<engine::CancellationTokenSource>()) {}

DropPetard::DropPetard(std::shared_ptr<const PetardsConfig> config,
                       std::shared_ptr<PetardFactory> petardFactory, const CameraMotion& cameraMotion)
    : _config(engine::NotNull(std::move(config), "config")),
      _petardFactory(engine::NotNull(std::move(petardFactory), "petardFactory")),
      _camera(cameraMotion.Camera()),
      _token(std::make_unique<engine::CancellationTokenSource>()) {}

DropPetard::~DropPetard() {
    Dispose();
}

void DropPetard::Drop(const PetardTransformData& petardData) {
    // A default-constructed object has neither factory nor config, so this check also covers
    // WaitExplode, which reads _config without testing it.
    if (!_petardFactory || _token->IsDisposed()) {
        engine::Log::Error("No petard can be thrown here");
        return;
    }
    Petard* petard = _petardFactory->Create(petardData);
    if (!petard) return;
    WaitExplode(petard, _token->Token()).Forget();
}

void DropPetard::ExplodeAtPoint(const engine::Vector3& position) {
    _lastExplodedPosition = position;
    OnExploded.Invoke(position);
}

void DropPetard::Dispose() {
    if (_token && !_token->IsDisposed()) AsyncExtensions::CancelAndDispose(_token);
}

engine::Task<> DropPetard::WaitExplode(Petard* flying, engine::CancellationToken token) {
    // The raw pointer could dangle across the waits below; the Ref reads as null once the petard
    // is destroyed, which is what the checks after each wait rely on.
    const engine::Ref<Petard> petard(flying);
    const float delay = _config->ExplosionDelay;
    {
        auto slide = petard->PlayLaunchAnimation(_config->LaunchDistance, _config->LaunchDuration, token);
        co_await slide;
    }
    // The petard goes with its scene; so does the routine.
    if (!petard) co_return;
    // Released from the hand first, so the hand no longer carries it, and made dynamic before the
    // push, because forces do not move a kinematic body.
    petard->SetParent(nullptr);
    petard->SetKinematic(false);
    // Read after the slide, so the throw follows where the camera looks at release, not where it
    // looked when Drop was called.
    const engine::Vector3 forward = _camera ? _camera->transform().forward() : petard->transform().forward();
    petard->Push(forward * _config->PushForce);
    // The fuse starts at the push: with a LaunchDuration of 0.5 and an ExplosionDelay of 2, the
    // blast comes about 2.5 seconds after Drop.
    co_await engine::Delay(delay, token);
    if (!petard) co_return;
    const engine::Vector3 position = petard->transform().position();
    engine::GameObject* effect =
        _petardFactory->CreateExplosionParticle(position, petard->transform().rotation());
    ExplodeAtPoint(position);
    if (effect) engine::Destroy(effect, _config->ParticleLifeTime);
    engine::Destroy(&petard->gameObject());
}

}  // namespace MainGame::Character
