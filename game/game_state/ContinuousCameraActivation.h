#pragma once
// Switches the scene's view camera off while an interaction that locks the player runs (the interaction
// shows its own view), and on again when it ends. A travel switches it off for good.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace MainGame {

class ContinuousControl;
class IPermissive;
class Travel;

class ContinuousCameraActivation final : public engine::IDisposable {
public:
    // `viewCamera` may be unset (a scene without one); then nothing is switched.
    ContinuousCameraActivation(engine::Ref<engine::GameObject> viewCamera,
                               std::shared_ptr<ContinuousControl> continuousControl,
                               std::shared_ptr<Travel> travel);
    ContinuousCameraActivation(const ContinuousCameraActivation&) = delete;
    ContinuousCameraActivation& operator=(const ContinuousCameraActivation&) = delete;

    void Dispose() override;

private:
    void ContiniousStart(IPermissive& permissive);
    void ContiniousEnd();
    void DisposeCamera();
    void SetCameraActive(bool active);

    engine::Ref<engine::GameObject> _viewCamera;
    std::shared_ptr<ContinuousControl> _continuousControl;
    std::shared_ptr<Travel> _travel;
    bool _isCameraDisposed = false;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame
