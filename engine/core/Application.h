#pragma once
// The frame loop. One Step(dt) runs one frame, always in this order:
//
//   1. Input                 input sources deliver this frame's events
//   2. fixed steps           0..N times, one per fixedDeltaTime of scaled time accumulated, at most
//                            maximumFixedStepsPerFrame (the rest is dropped, so a stall never snowballs):
//        FixedUpdate         behaviours' FixedUpdate
//        FixedTick           fixed tickables of the containers
//        FixedRoutines       routines waiting on the fixed step
//        Physics             the physics step
//        PhysicsMessages     trigger and collision messages
//   3. Update                behaviours' Start (first frame) and Update
//      Tick                  tickables of the containers
//      UpdateRoutines        routines waiting on the update point (delays, next frame, wait-until)
//      Navigation            obstacles re-carve, navigation agents step
//   4. LateUpdate            behaviours' LateUpdate
//      LateTick              late tickables of the containers
//      LateRoutines          routines waiting on the late point
//   5. Animation             tweens, animators, timelines, audio
//   6. EndOfFrame            routines waiting for the end of the frame
//   7. Destroy               deferred destroys
//
// Facilities attach to a phase with AddPhaseHandler; handlers of one phase run in the order they were
// added. Everything runs on the calling thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Time.h"

namespace engine {

class Scheduler;

enum class Phase : int {
    Input,
    FixedUpdate,
    FixedTick,
    FixedRoutines,
    Physics,
    PhysicsMessages,
    Update,
    Tick,
    UpdateRoutines,
    Navigation,
    LateUpdate,
    LateTick,
    LateRoutines,
    Animation,
    EndOfFrame,
    Destroy,
    Count
};

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application that Time, the routines and the scenes use: the newest one alive.
    static Application& Current();
    static Application* TryCurrent();

    // Runs one frame. `dt` is the frame's unscaled length (cut to maximumDeltaTime); `realDt`, when given,
    // advances realtimeSinceStartup instead of `dt` (the live app passes the wall-clock time it measured).
    void Step(double dt, double realDt = -1);
    // Runs frames of `dt` until at least `seconds` of unscaled time have passed.
    void StepSeconds(double seconds, double dt = 1.0 / 60.0);
    void StepFrames(int frames, double dt = 1.0 / 60.0);

    using Handler = std::function<void()>;
    // Adds a handler to a phase; resetting the returned handle removes it.
    [[nodiscard]] std::shared_ptr<void> AddPhaseHandler(Phase phase, Handler handler);

    Clock& GetClock() { return _clock; }
    const Clock& GetClock() const { return _clock; }
    Scheduler& GetScheduler() { return *_scheduler; }
    [[nodiscard]] Phase CurrentPhase() const { return _phase; }
    [[nodiscard]] bool IsStepping() const { return _stepping; }

    // The platform's notices that the app went to the background (true) or came back, and that it lost or
    // gained focus; a front end (or a test) reports them, the game listens.
    Event<bool> applicationPaused;
    Event<bool> applicationFocused;
    void NotifyPause(bool paused) { applicationPaused.Invoke(paused); }
    void NotifyFocus(bool hasFocus) { applicationFocused.Invoke(hasFocus); }

    // Asks the loop of the live app to stop after this frame.
    void Quit() { _quitRequested = true; }
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }

    // The notice that the application is ending: raised once, before its objects are torn down, so owners
    // can tell a teardown from a scene change (a pool does not rebuild then, a decal is not handed back).
    // The SceneManager raises it as it goes, if nobody did before; a front end may raise it earlier.
    // Behaviours hear it as OnApplicationQuit, through the SceneManager's handler.
    Event<> applicationQuitting;
    void NotifyQuitting();
    [[nodiscard]] bool isQuitting() const { return _quitting; }

private:
    struct Entry {
        std::uint64_t id;
        // Shared so that a run holds the handler it calls without copying it (a copy may allocate) while the
        // handler removes itself or others.
        std::shared_ptr<const Handler> handler;
    };
    void RunPhase(Phase phase);

    Clock _clock;
    std::unique_ptr<Scheduler> _scheduler;
    std::vector<Entry> _handlers[static_cast<int>(Phase::Count)];
    std::uint64_t _nextId = 1;
    double _fixedAccumulator = 0;
    Phase _phase = Phase::Input;
    bool _stepping = false;
    bool _quitRequested = false;
    bool _quitting = false;
    Application* _previous = nullptr;
    std::shared_ptr<bool> _alive;
};

}  // namespace engine
