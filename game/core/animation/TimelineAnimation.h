#pragma once
// A timeline played by a director as a member of the animation family. The director's wrap mode decides
// when a play is over: None when the director stops by itself, Hold a frame's margin before the end (the
// director then holds the last frame, playing, until something stops it), Loop at once. Subclasses hook
// the start, the end and an extension played after the timeline (a camera return, say).
//
//   co_await timeline.Play();     // first frame shown, director started, the end awaited, the extension
//   timeline.Evaluate(1);         // an opened state shown without playing
//
// The end is checked once a frame in the update phase, so it lags the director by up to a frame.

#include <memory>

#include "engine/animation/PlayableDirector.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/core/animation/BaseAnimation.h"

namespace MainGame::Animations {

class TimelineAnimation : public BaseAnimation {
public:
    // A held play ends this much before the duration: the director never passes its end.
    static constexpr double kHoldMargin = 1.0 / 60.0;
    // A skip leaves this much to play, so the tracks' last frame is shown by the director itself.
    static constexpr double kSkipMargin = 1.0 / 30.0;

    static void Describe(engine::Fields<TimelineAnimation>& f) {
        f.Ref("_playableDirector", &TimelineAnimation::_playableDirector);
    }

    TimelineAnimation();
    ~TimelineAnimation() override;
    TimelineAnimation(const TimelineAnimation&) = delete;
    TimelineAnimation& operator=(const TimelineAnimation&) = delete;

    // Shows the timeline at `normalizedTime` (0 the start, 1 the end) and leaves the director stopped. At 0
    // the director is stopped first, so its stop does not undo the frame shown. InvalidOperationException
    // when there is no director.
    void Evaluate(double normalizedTime);

    // InvalidOperationException when there is no director (and the condition lets the play go on).
    engine::Task<> OnPlay() override;
    // While the director plays: to the skip margin before the end; the play then ends by the wrap rule.
    void OnSkip() override;
    // While the director plays: stops it and cancels the play, which ends without its end hook.
    void OnStop() override;

    [[nodiscard]] engine::PlayableDirector* Director() const { return _playableDirector.Get(); }

protected:
    // Played after the timeline's end hook; `token` is the play's.
    virtual engine::Task<> ExtentionAnimation(engine::CancellationToken token);
    // False skips the play (OnStart and OnEnd are still raised).
    virtual bool PlayingCondition() { return true; }
    // Before each play, before anything else.
    virtual void StopExtention() {}
    // After the first frame is shown, before the director starts.
    virtual void OnCutSceneStart() {}
    // After the wait, unless the play was stopped.
    virtual void OnCutSceneEnd() {}
    virtual void DestroyExtensions() {}
    // The director stopped (its end without wrap, or Stop).
    virtual void PlayableStopped(engine::PlayableDirector& /*director*/) {}

    void Subscribe() override;
    void Unsubscribe() override;
    void Destroy() override;

private:
    // Whether the play goes on, by the wrap mode (the rule above).
    [[nodiscard]] bool Playing(const engine::CancellationToken& token) const;

    engine::Ref<engine::PlayableDirector> _playableDirector;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    engine::Subscription _stopped;
};

}  // namespace MainGame::Animations
