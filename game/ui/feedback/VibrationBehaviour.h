#pragma once
// The scene's way to the vibration service, for timeline vibration tracks and scene events: it forwards to
// the scene's Vibrations when the scene has one (a menu scene has none: then it does nothing).
//
// Content ("type": "VibrationBehaviour"), no fields.

#include <memory>

#include "engine/di/Resolver.h"
#include "engine/scene/Component.h"
#include "game/ui/feedback/VibrationData.h"

namespace MainGame::Vibrations {

class Vibrations;

class VibrationBehaviour final : public engine::Behaviour {
public:
    HUSH_CLONABLE(VibrationBehaviour)

    // Injection by the scene's container.
    void Construct(engine::Resolver& resolver);

    void PlayVibration(const VibrationData& data);
    void StopVibration(const VibrationData& data);

private:
    std::shared_ptr<Vibrations> _vibrations;
};

}  // namespace MainGame::Vibrations
