/*
 * Resolves the service once, at injection, and forwards records by reference, so the service sees
 * the same address in play and stop calls.
 */
#include "game/ui/feedback/VibrationBehaviour.h"

#include "game/ui/feedback/Vibrations.h"

namespace MainGame::Vibrations {

void VibrationBehaviour::Construct(engine::Resolver& resolver) {
    _vibrations = resolver.TryResolve<Vibrations>();
}

void VibrationBehaviour::PlayVibration(const VibrationData& data) {
    if (_vibrations) _vibrations->PlayVibration(data);
}

void VibrationBehaviour::StopVibration(const VibrationData& data) {
    if (_vibrations) _vibrations->StopVibration(data);
}

}  // namespace MainGame::Vibrations
