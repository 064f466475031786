/*
 * Plays a director's timeline as an awaitable animation with hooks for its start, end and
 * extension. OnPlay rewinds and starts the director, then polls Playing until the wrap mode or the
 * token says the play is over. OnSkip only moves the time and leaves the ending to that poll,
 * while OnStop also cancels the token, so the end hook and the extension are left out.
 */
#include "game/core/animation/TimelineAnimation.h"

#include <string>

#include "engine/async/Wait.h"
#include "engine/core/Exception.h"
#include "game/core/AsyncExtensions.h"

namespace MainGame::Animations {

using Extensions::Async::AsyncExtensions;

// Made here so that a token source exists even before the first play.
TimelineAnimation::TimelineAnimation() : _token(std::make_unique<engine::CancellationTokenSource>()) {}

TimelineAnimation::~TimelineAnimation() = default;

engine::Task<> TimelineAnimation::ExtentionAnimation(engine::CancellationToken) {
    co_return;
}

bool TimelineAnimation::Playing(const engine::CancellationToken& token) const {
    if (token.IsCancellationRequested()) return false;
    const engine::PlayableDirector* director = Director();
    // Any state but Playing ends the play, whatever the wrap mode.
    if (!director || director->state() != engine::PlayState::Playing) return false;
    switch (director->extrapolationMode()) {
        case engine::DirectorWrapMode::None:
            return true;
        case engine::DirectorWrapMode::Hold:
            // For a 2 second timeline the play is over from about 1.983 seconds on.
            return director->time() < director->duration() - kHoldMargin;
        default:
            return false;
    }
}

engine::Task<> TimelineAnimation::OnPlay() {
    if (!PlayingCondition()) co_return;
    engine::PlayableDirector* director = Director();
    if (!director)
        throw engine::InvalidOperationException("TimelineAnimation " + name() + ": no playable director");
    StopExtention();
    _token = AsyncExtensions::Refresh(_token);
    const engine::CancellationToken token = _token->Token();

    // The first frame is applied before the start hook runs, so the hook sees the timeline's
    // opening state and not what an earlier play left.
    director->SetTime(0);
    director->Evaluate();
    OnCutSceneStart();
    director->Play();

    // Not cancellable itself: a stop ends it through the token at the next check.
    const auto life = Life();
    // life is tested first because Playing uses this object, which may be gone by the next check.
    auto wait = engine::WaitWhile([this, life, token] { return life->alive && Playing(token); });
    co_await wait;
    // Again life comes first: nothing of this object may be touched once it is dead.
    if (!life->alive || token.IsCancellationRequested()) co_return;

    OnCutSceneEnd();
    auto extension = ExtentionAnimation(token);
    co_await extension;
}

void TimelineAnimation::OnSkip() {
    engine::PlayableDirector* director = Director();
    if (!director || director->state() != engine::PlayState::Playing) return;
    // A 2 second timeline jumps to about 1.967, still short of the 1.983 where a held play ends,
    // so the director has a little left to play.
    director->SetTime(director->duration() - kSkipMargin);
    director->Evaluate();
}

void TimelineAnimation::OnStop() {
    engine::PlayableDirector* director = Director();
    if (!director || director->state() != engine::PlayState::Playing) return;
    director->Stop();
    AsyncExtensions::TryCancel(_token);
}

void TimelineAnimation::Evaluate(double normalizedTime) {
    engine::PlayableDirector* director = Director();
    if (!director)
        throw engine::InvalidOperationException("TimelineAnimation " + name() + ": no playable director");
    // A 4 second timeline at 0.5 is shown at 2 seconds.
    director->SetTime(director->duration() * normalizedTime);
    if (normalizedTime != 0) {
        director->Evaluate();
        director->Stop();
    } else {
        director->Stop();
        director->Evaluate();
    }
}

void TimelineAnimation::Subscribe() {
    // The handler captures this object, so the connection must be dropped through Unsubscribe
    // before the object goes.
    if (engine::PlayableDirector* director = Director())
        _stopped = director->stopped.Connect([this](engine::PlayableDirector& d) { PlayableStopped(d); });
}

void TimelineAnimation::Unsubscribe() {
    _stopped.Reset();
}

void TimelineAnimation::Destroy() {
    AsyncExtensions::CancelAndDispose(_token);
    DestroyExtensions();
}

}  // namespace MainGame::Animations
