#pragma once
// Reverse playback of a director, run as a routine of the persistent ExtensionObject so it outlives the
// caller and scene loads.
//
//   TimelineExtensions::ReversePlay(director);   // returns at once; the director runs back to 0 and stops
//
// The reverse routine switches the director to manual time, shows its end (or where it stands, when that
// is neither start nor end), then steps the time down by each frame's scaled delta at the end of the frame
// until it reaches 0, so it lasts as long as a forward play; at last it shows time 0, restores the update
// mode and stops the director. The routine ends early, leaving the director where it is, when the director
// or the ExtensionObject goes (or the ExtensionObject is disabled).

#include <memory>

#include "engine/animation/PlayableDirector.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ExtensionObject final : public engine::Behaviour {
public:
    // The registered instance, or null.
    [[nodiscard]] static ExtensionObject* Instance() { return _instance.Get(); }
    // A new object "ExtensionObject" with this component in the active scene; when an instance exists
    // already, the new object destroys itself.
    static void Init();

    // Runs `routine(token)` as this component's routine: the token is cancelled when it is disabled or
    // destroyed.
    template <class F>
    void StartRoutine(F&& routine) {
        if (!_routines) _routines = std::make_unique<engine::CancellationTokenSource>();
        routine(_routines->Token()).Forget();
    }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CancelRoutines();

    static engine::Ref<ExtensionObject> _instance;
    std::unique_ptr<engine::CancellationTokenSource> _routines;
};

class TimelineExtensions {
public:
    // Starts the reverse routine (above) on ExtensionObject::Instance(), made first when there is none.
    static void ReversePlay(engine::PlayableDirector& timeline);

    // Compared as floats: |other - num| < max(1e-6 * max(|num|, |other|), 8 * the smallest positive float).
    [[nodiscard]] static bool ApproxEquals(double num, float other);
    [[nodiscard]] static bool ApproxEquals(double num, double other);

private:
    static engine::Task<> Reverse(engine::Ref<engine::PlayableDirector> timeline,
                                  engine::CancellationToken token);
};

namespace MainGame::Animations {
// Registers "ExtensionObject" and "TestPlay" with engine::Content. Safe to call more than once.
void RegisterTimelineExtensionsContent();
}  // namespace MainGame::Animations
