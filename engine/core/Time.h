#pragma once
// The game's clocks. Every clock advances from the frame loop (Application::Step), never from the wall
// clock by itself: a test steps time by hand, the live app feeds the wall clock's frame time.

#include <cstdint>

namespace engine {

struct Clock {
    double time = 0;                  // scaled seconds since start (stands still at time scale 0)
    double unscaledTime = 0;          // seconds since start, ignoring the time scale
    double realtimeSinceStartup = 0;  // real seconds since start (keeps running through long frames)
    double fixedTime = 0;             // scaled time of the current or last fixed step
    float deltaTime = 0;              // scaled seconds of this frame (the fixed step inside fixed steps)
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame is cut to this
    int maximumFixedStepsPerFrame = 8;     // catch-up cap; time beyond it is dropped
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

// Reads the clocks of the current Application (the one most recently created and still alive).
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float seconds);
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static std::int64_t frameCount();
    static bool inFixedTimeStep();

    static const Clock& Current();
    static Clock& Mutable();
};

}  // namespace engine
