/*
 * Drives the frame loop: Step advances the clock and runs each phase's handler list in a fixed
 * order, with the fixed phases repeated as accumulated time demands. The constructor makes this
 * application the current one and puts the scheduler's routines into four of the phases. Handlers
 * are added through handles whose release blanks the entry, and RunPhase sweeps blank entries out
 * once its loop is over.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Exception.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {
Application* g_current = nullptr;
}

Application::Application()
    : _scheduler(std::make_unique<Scheduler>(_clock)), _alive(std::make_shared<bool>(true)) {
    _previous = g_current;
    g_current = this;
    Scheduler::SetCurrent(_scheduler.get());
    auto routines = [this](Timing timing) {
        return std::make_shared<const Handler>([this, timing] { _scheduler->Run(timing, _clock); });
    };
    // Added before anyone else can reach the lists, so routines run ahead of other handlers of the
    // same phase.
    _handlers[static_cast<int>(Phase::FixedRoutines)].push_back({_nextId++, routines(Timing::FixedUpdate)});
    _handlers[static_cast<int>(Phase::UpdateRoutines)].push_back({_nextId++, routines(Timing::Update)});
    _handlers[static_cast<int>(Phase::LateRoutines)].push_back({_nextId++, routines(Timing::LateUpdate)});
    _handlers[static_cast<int>(Phase::EndOfFrame)].push_back({_nextId++, routines(Timing::EndOfFrame)});
}

Application::~Application() {
    // Routines still waiting end with a cancellation while everything they may touch is alive.
    _scheduler->AbortAll();
    *_alive = false;
    if (g_current == this) {
        g_current = _previous;
        Scheduler::SetCurrent(_previous ? &_previous->GetScheduler() : nullptr);
    }
}

Application& Application::Current() {
    if (!g_current) throw InvalidOperationException("No Application is running");
    return *g_current;
}

Application* Application::TryCurrent() {
    return g_current;
}

std::shared_ptr<void> Application::AddPhaseHandler(Phase phase, Handler handler) {
    const std::uint64_t id = _nextId++;
    auto& list = _handlers[static_cast<int>(phase)];
    list.push_back({id, std::make_shared<const Handler>(std::move(handler))});
    std::weak_ptr<bool> alive = _alive;
    // The pointer is null but the deleter still runs on release, so the handle itself tests as
    // false even while the handler is registered.
    return std::shared_ptr<void>(nullptr, [this, alive, phase, id](void*) {
        if (alive.expired()) return;
        auto& handlers = _handlers[static_cast<int>(phase)];
        auto it = std::find_if(handlers.begin(), handlers.end(), [id](const Entry& e) { return e.id == id; });
        // Cleared rather than erased: the phase may be running right now.
        if (it != handlers.end()) it->handler = nullptr;
    });
}

void Application::RunPhase(Phase phase) {
    _phase = phase;
    auto& list = _handlers[static_cast<int>(phase)];
    // Handlers added during the phase run from the next frame on; removed ones are skipped.
    const std::size_t count = list.size();
    // Indexed rather than iterated, since a handler that adds to this phase may make the vector
    // reallocate.
    for (std::size_t i = 0; i < count; ++i) {
        if (list[i].handler) {
            const std::shared_ptr<const Handler> running = list[i].handler;
            (*running)();
        }
    }
    std::erase_if(list, [](const Entry& e) { return !e.handler; });
}

void Application::NotifyQuitting() {
    if (_quitting) return;
    // Set before the event is raised, so a listener that calls NotifyQuitting again does not raise
    // it twice.
    _quitting = true;
    applicationQuitting.Invoke();
}

void Application::Step(double dt, double realDt) {
    if (_stepping) throw InvalidOperationException("Application::Step called from inside a frame");
    _stepping = true;
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    // Comes before the cut to maximumDeltaTime: without a realDt, a long frame advances
    // realtimeSinceStartup by its full length but unscaledTime by the cut one.
    if (realDt < 0 || !std::isfinite(realDt)) realDt = dt;
    dt = std::min(dt, static_cast<double>(_clock.maximumDeltaTime));

    ++_clock.frameCount;
    const double scaled = dt * _clock.timeScale;
    _clock.unscaledDeltaTime = static_cast<float>(dt);
    _clock.unscaledTime += dt;
    _clock.realtimeSinceStartup += realDt;

    RunPhase(Phase::Input);

    // Fixed steps run on scaled time, so none run while the time scale is 0.
    const double fixedDt = _clock.fixedDeltaTime;
    if (fixedDt > 0) {
        _fixedAccumulator += scaled;
        int steps = 0;
        // The tolerance lets a step run when rounding leaves the sum a hair short. With a step of
        // 0.02, a scaled frame of 0.05 runs two steps and carries about 0.01 over.
        while (_fixedAccumulator + 1e-9 >= fixedDt && steps < _clock.maximumFixedStepsPerFrame) {
            _fixedAccumulator -= fixedDt;
            ++steps;
            _clock.fixedTime += fixedDt;
            _clock.inFixedStep = true;
            _clock.deltaTime = static_cast<float>(fixedDt);
            RunPhase(Phase::FixedUpdate);
            RunPhase(Phase::FixedTick);
            RunPhase(Phase::FixedRoutines);
            RunPhase(Phase::Physics);
            RunPhase(Phase::PhysicsMessages);
            _clock.inFixedStep = false;
        }
        // Reached when the step cap ended the loop: whole steps are dropped and the fraction kept,
        // so 0.05 left at a step of 0.02 becomes about 0.01.
        if (_fixedAccumulator >= fixedDt) _fixedAccumulator = std::fmod(_fixedAccumulator, fixedDt);
    }

    // Advanced after the fixed steps, which therefore still see the previous frame's time.
    _clock.time += scaled;
    _clock.deltaTime = static_cast<float>(scaled);
    RunPhase(Phase::Update);
    RunPhase(Phase::Tick);
    RunPhase(Phase::UpdateRoutines);
    RunPhase(Phase::Navigation);
    RunPhase(Phase::LateUpdate);
    RunPhase(Phase::LateTick);
    RunPhase(Phase::LateRoutines);
    RunPhase(Phase::Animation);
    RunPhase(Phase::EndOfFrame);
    RunPhase(Phase::Destroy);
    _phase = Phase::Input;
    _stepping = false;
}

void Application::StepSeconds(double seconds, double dt) {
    // The small margin keeps rounding in the summed frame times from adding an extra frame at the
    // end.
    const double end = _clock.unscaledTime + seconds - 1e-9;
    while (_clock.unscaledTime < end) Step(dt);
}

void Application::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

}  // namespace engine
