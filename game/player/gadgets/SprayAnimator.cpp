/*
 * Shows the remaining charges on the can, plays the spray effect, moves the model and runs the
 * window in which a spray can stun its target. UpdateAim repeats Aim once per frame until the
 * first hit or the end of the window. Aim rules out a target by flat distance and angle before it
 * casts a ray, and it also applies the stun. The handler must already report IsSpray when
 * UpdateAim starts, otherwise no aim is tested and the window is merely waited out.
 */
#include "game/player/gadgets/SprayAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "game/player/gadgets/SleepingSprayHandler.h"

namespace MainGame::Character {

namespace {

// Degrees between two flat directions; 0 when either is too short to have one.
float FlatAngle(const engine::Vector3& a, const engine::Vector3& b) {
    // Looking straight up or down leaves a flat heading of zero length. The guard avoids dividing
    // by it, and the resulting 0 passes the angle test, so the ray alone decides.
    const double lengths = static_cast<double>(engine::Vector::Magnitude(a)) * engine::Vector::Magnitude(b);
    if (lengths < 1e-15) return 0;
    double cosine = engine::Vector::Dot(a, b) / lengths;
    // Rounding can push the cosine of nearly parallel directions just past 1, where acos gives
    // NaN.
    cosine = std::clamp(cosine, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
}

}  // namespace

// Points the clone at its own cloud, sound and lamps. The materials and the antagonist are not
// remapped: the clone shares them with the original.
void SprayAnimator::OnCloned(const engine::CloneMap& map) {
    map.Remap(_particleSystem);
    map.Remap(_audioSource);
    for (auto& lamp : _lamps) map.Remap(lamp);
}

void SprayAnimator::IndicateCharges(int charges) {
    if (charges < 0) {
        engine::Log::Error("Charges number is incorrect");
        return;
    }
    for (std::size_t i = 0; i < _lamps.size(); ++i) {
        engine::Renderer* lamp = _lamps[i].Get();
        if (!lamp) continue;
        // With 2 charges and three lamps, lamps 0 and 1 are on and lamp 2 is off. A count above
        // the number of lamps lights them all.
        lamp->SetSharedMaterial(static_cast<int>(i) < charges ? _materialOn : _materialOff);
    }
}

void SprayAnimator::PlayParticles() {
    if (auto* particles = _particleSystem.Get()) particles->Play();
    if (auto* audio = _audioSource.Get()) audio->Play();
}

engine::Task<> SprayAnimator::PlayMoveAnimation(engine::Transform& position, float duration,
                                                engine::CancellationToken token) {
    // The goal is a local position, so the point and the model need the same parent space for the
    // model to end up on the point.
    engine::Tween move = engine::Tween::LocalMove(transform(), position.localPosition(), duration);
    try {
        co_await move.AwaitCompletion(token);
    } catch (const engine::OperationCanceledException&) {
        // The cancellation stops here and the awaiting caller resumes normally, so it must check
        // its token to tell a cancelled move from a finished one.
        move.Kill();
    }
}

bool SprayAnimator::Aim(const SleepingSprayConfig& config, const engine::Transform& camera) {
    if (!_antagonist) return false;
    engine::Vector3 heading = camera.forward();
    // Height is dropped from both directions, so distance and angle are measured on the ground
    // plane. The ray below uses the full view direction and settles the vertical aim.
    heading.y = 0;
    engine::Vector3 toAntagonist = _antagonist->Position() - camera.position();
    toAntagonist.y = 0;
    if (engine::Vector::Magnitude(toAntagonist) > config.MaxDistance) return false;
    if (FlatAngle(heading, toAntagonist) > config.MaxAngle) return false;

    // Default and Door are in the mask so that walls and doors on those layers can take the hit
    // and shield the antagonist.
    const int mask = engine::LayerMask::GetMask({"Default", "Door", "Enemy"});
    const auto hit = engine::Physics::Raycast(camera.position(), camera.forward(), config.MaxDistance, mask);
    if (!hit || !_antagonist->IsBody(hit->rigidbody)) return false;
    using AntagonistBrain::States::EnemyState;
    const EnemyState state = _antagonist->EnemyState();
    // Mid-link, switched off or catching: the hit counts, the antagonist is not put to sleep.
    if (state != EnemyState::Linking && state != EnemyState::Disabled && state != EnemyState::CatchPlayer)
        _antagonist->StunBySpray();
    return true;
}

engine::Task<bool> SprayAnimator::UpdateAim(SleepingSprayHandler& handler, const SleepingSprayConfig& config,
                                            engine::Transform& cameraTransform,
                                            engine::CancellationToken token) {
    // The camera may be destroyed during a wait. The reference then tests false, aiming is skipped
    // and the window still runs its length.
    engine::Ref<engine::Transform> camera(&cameraTransform);
    float elapsed = 0;
    bool hit = false;
    while (handler.IsSpray() && elapsed < config.AnimationDuration) {
        // Time is added before the test, so the first frame's delta already counts towards the
        // window.
        elapsed += engine::Time::deltaTime();
        if (camera && Aim(config, *camera)) {
            hit = true;
            break;
        }
        co_await engine::NextFrame(token);
    }
    // Waits out the rest after an early hit: with a duration of 2 and a hit at 0.5, another 1.5
    // seconds pass before the result is returned.
    if (elapsed < config.AnimationDuration) co_await engine::Delay(config.AnimationDuration - elapsed, token);
    co_return hit;
}

}  // namespace MainGame::Character
