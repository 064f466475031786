#pragma once
// The player's sleeping spray: one use raises the can into view, sprays for the config's window and lowers
// it again. During the window the antagonist falls asleep the first moment the player aims at it (the can's
// aim test, SprayAnimator). The antagonist's linking state listens to OnActivated: a spray used during a
// link stuns it at the link's end.
//
// One sequence at a time: Activate is refused while IsSpray, which turns false as the window ends, so a new
// use is taken while the can is still being lowered and starts from wherever the model stands.

#include <functional>
#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/player/gadgets/SleepingSprayConfig.h"
#include "game/player/gadgets/SprayAnimator.h"

namespace MainGame::Character {

class CameraMotion;

class SleepingSprayHandler final : public engine::IDisposable {
public:
    // Parents the can's model under `sprayParent` (when given) at `sprayPointDown`'s local pose.
    // The camera is the motion's main camera.
    SleepingSprayHandler(std::shared_ptr<const SleepingSprayConfig> config,
                         std::shared_ptr<CameraMotion> cameraMotion, SprayAnimator& sprayAnimator,
                         engine::Transform* sprayParent, engine::Transform& sprayPointUp,
                         engine::Transform& sprayPointDown);
    // The same, aiming along a given camera transform (rigs without a camera rig).
    SleepingSprayHandler(std::shared_ptr<const SleepingSprayConfig> config, engine::Transform& camera,
                         SprayAnimator& sprayAnimator, engine::Transform* sprayParent,
                         engine::Transform& sprayPointUp, engine::Transform& sprayPointDown);
    // Without a can: nothing is ever under way and Activate does nothing (scenes and rigs without the
    // player's gadgets).
    SleepingSprayHandler() = default;
    ~SleepingSprayHandler() override;
    SleepingSprayHandler(const SleepingSprayHandler&) = delete;
    SleepingSprayHandler& operator=(const SleepingSprayHandler&) = delete;

    // IsSpray changed.
    engine::Event<> OnSprayChanged;
    // A spraying window ended, after IsActivated was set.
    engine::Event<> OnActivated;

    // Whether the last window put the antagonist to sleep.
    [[nodiscard]] bool IsActivated() const { return _isActivated; }
    // A spray sequence is under way (from the start of the raise to the end of the window).
    [[nodiscard]] bool IsSpray() const { return _isSpray; }

    // `charges` is what is left after this use, for the lamps. Refused while a spray is under way.
    void Activate(int charges);
    // Cancels a running sequence, which stops at its next check.
    void Dispose() override;

private:
    void Place(engine::Transform* sprayParent);
    engine::Task<> Spray(int charges, engine::CancellationToken token);
    void SetSpray(bool spray);

    std::shared_ptr<const SleepingSprayConfig> _config;
    std::shared_ptr<CameraMotion> _cameraMotion;
    engine::Ref<engine::Transform> _camera;
    engine::Ref<SprayAnimator> _sprayAnimator;
    engine::Ref<engine::Transform> _sprayPointUp;
    engine::Ref<engine::Transform> _sprayPointDown;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    bool _isActivated = false;
    bool _isSpray = false;
};

}  // namespace MainGame::Character
