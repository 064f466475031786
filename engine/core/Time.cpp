/*
 * Forwards static time queries and settings to the current Application's clock, looked up on each
 * call. With no Application, a process-wide fallback clock takes its place, so reads and writes
 * still have a target.
 */
#include "engine/core/Time.h"

#include "engine/core/Application.h"

namespace engine {
namespace {
Clock& Fallback() {
    static Clock clock;
    return clock;
}
}  // namespace

const Clock& Time::Current() {
    return Mutable();
}
Clock& Time::Mutable() {
    Application* app = Application::TryCurrent();
    return app ? app->GetClock() : Fallback();
}

float Time::deltaTime() {
    return Current().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Current().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return Current().fixedDeltaTime;
}
float Time::timeScale() {
    return Current().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, so scaled time cannot be set to run backwards.
    Mutable().timeScale = scale < 0 ? 0 : scale;
}
void Time::SetFixedDeltaTime(float seconds) {
    // A zero or negative step is ignored and the previous one stays.
    if (seconds > 0) Mutable().fixedDeltaTime = seconds;
}
float Time::time() {
    const Clock& c = Current();
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::unscaledTime() {
    return static_cast<float>(Current().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(Current().realtimeSinceStartup);
}
std::int64_t Time::frameCount() {
    return Current().frameCount;
}
bool Time::inFixedTimeStep() {
    return Current().inFixedStep;
}

}  // namespace engine
