/*
 * Plays a director backwards by setting its time by hand frame after frame. ReversePlay hands the
 * work to a single ExtensionObject that survives scene loads, created on first use, and returns
 * without waiting. That object owns the token its routines run under, so disabling or destroying
 * it cancels them.
 */
#include "game/core/animation/TimelineExtensions.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/animation/TestPlay.h"

engine::Ref<ExtensionObject> ExtensionObject::_instance;

void ExtensionObject::Init() {
    // Awake does the registering, and ReversePlay uses Instance() right after this call, so the
    // component has to wake while it is being added.
    engine::SceneManager::Current()
        .ActiveScene()
        .CreateGameObject("ExtensionObject")
        .AddComponent<ExtensionObject>();
}

void ExtensionObject::Awake() {
    // A second object removes itself, and the first stays registered with its running routines.
    if (ExtensionObject* existing = Instance(); existing && existing != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void ExtensionObject::OnDisable() {
    CancelRoutines();
}

void ExtensionObject::OnDestroy() {
    CancelRoutines();
    // A duplicate is destroyed too and must not clear the registered instance.
    if (_instance.Get() == this) _instance.Reset();
}

void ExtensionObject::CancelRoutines() {
    // Null until a routine is started, and again after each cancel; StartRoutine then makes a new
    // source, so the object can be used again once enabled.
    if (!_routines) return;
    // Replaced before cancelling: a routine that ends on the cancellation may start another one.
    auto routines = std::move(_routines);
    routines->Cancel();
}

void TimelineExtensions::ReversePlay(engine::PlayableDirector& timeline) {
    // Nothing else makes the object, so the first reverse play does.
    if (!ExtensionObject::Instance()) ExtensionObject::Init();
    engine::Ref<engine::PlayableDirector> director(timeline);
    ExtensionObject::Instance()->StartRoutine(
        [director](engine::CancellationToken token) { return Reverse(director, std::move(token)); });
}

bool TimelineExtensions::ApproxEquals(double num, float other) {
    return engine::Mathf::Approximately(static_cast<float>(num), other);
}

bool TimelineExtensions::ApproxEquals(double num, double other) {
    // Both are narrowed first, so times that differ by less than a float can hold count as equal.
    return engine::Mathf::Approximately(static_cast<float>(num), static_cast<float>(other));
}

engine::Task<> TimelineExtensions::Reverse(engine::Ref<engine::PlayableDirector> timeline,
                                           engine::CancellationToken token) {
    engine::PlayableDirector* director = timeline.Get();
    if (!director) co_return;
    // Kept to be restored at the end. In manual mode the director does not advance by itself
    // between the steps below.
    const engine::DirectorUpdateMode mode = director->timeUpdateMode();
    director->SetTimeUpdateMode(engine::DirectorUpdateMode::Manual);
    const double duration = director->duration();
    // A director resting at either end shows its last frame first: one of 3 seconds standing at 0
    // is moved to 3.
    if (ApproxEquals(director->time(), duration) || ApproxEquals(director->time(), 0.0)) {
        director->SetTime(duration);
    }
    director->Evaluate();
    co_await engine::WaitForEndOfFrame(token);

    double time = duration;
    while (time > 0) {
        time -= engine::Time::deltaTime();
        // Looked up again after each wait, since the director may have been destroyed in between.
        if (!(director = timeline.Get())) co_return;
        // The last step usually overshoots: from 0.01 with a frame of 0.016 the time is -0.006,
        // shown as 0.
        director->SetTime(std::max(time, 0.0));
        director->Evaluate();
        co_await engine::WaitForEndOfFrame(token);
    }
    if (!(director = timeline.Get())) co_return;
    director->SetTime(0);
    director->Evaluate();
    // The director gets its own update mode back before it is stopped, ready for a normal play.
    director->SetTimeUpdateMode(mode);
    director->Stop();
}

void MainGame::Animations::RegisterTimelineExtensionsContent() {
    using engine::Content;
    Content::RegisterComponent<ExtensionObject>("ExtensionObject");
    Content::RegisterComponent<TestPlay>("TestPlay");
}
