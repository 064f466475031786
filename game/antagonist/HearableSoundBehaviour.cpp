#include "game/antagonist/HearableSoundBehaviour.h"

#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "game/antagonist/AntagonistEarsSensor.h"

namespace MainGame::Events {

namespace {
constexpr const char* kNoEars = "HearableSoundBehaviour has no antagonist ears";

// A collision-effect trigger runs the noise from inside a physics message, where a throw would cut the
// contact's effects short.
bool InPhysicsMessage() {
    const engine::Application* app = engine::Application::TryCurrent();
    return app && app->IsStepping() && app->CurrentPhase() == engine::Phase::PhysicsMessages;
}
}  // namespace

bool HearableSoundBehaviour::TryInvoke() {
    if (!_antagonistEars) {
        if (!InPhysicsMessage()) throw engine::InvalidOperationException(kNoEars);
        engine::Log::Error(kNoEars, this);
        return true;
    }
    _antagonistEars->HearSound(_soundRadius, _soundPriority, transform().position());
    return true;
}

}  // namespace MainGame::Events
