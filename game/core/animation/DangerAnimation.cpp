/*
 * Blinks an overlay while a second picture slowly fades in, then hides both. OnPlay takes a token,
 * fades out what is still visible, starts the blink sequence and the image tween, and waits for
 * both to be killed. Skip and stop first deal with the token and then kill the tweens, and the
 * play looks at its own token after its waits to decide whether it may still go on or hide.
 */
#include "game/core/animation/DangerAnimation.h"

#include "engine/async/Async.h"
#include "engine/scene/Instantiate.h"
#include "game/core/AsyncExtensions.h"

namespace MainGame::Animations {
namespace {

using Extensions::Async::AsyncExtensions;

// Waits for the tween to be killed; a cancelled token ends the wait early, quietly.
engine::Task<> UntilKilled(engine::Tween tween, engine::CancellationToken token) {
    // The exception is swallowed so that a cancelled play returns normally; callers therefore have
    // to check the token themselves after the wait.
    try {
        co_await tween.AwaitKill(token);
    } catch (const engine::OperationCanceledException&) {
    }
}

}  // namespace

DangerAnimation::DangerAnimation(const DangerAnimation& other)
    : BaseAnimation(other),
      _canvasGroup(other._canvasGroup),
      _image(other._image),
      _speed(other._speed),
      _loops(other._loops) {}

void DangerAnimation::OnCloned(const engine::CloneMap& map) {
    map.Remap(_canvasGroup);
    map.Remap(_image);
}

engine::CanvasGroup& DangerAnimation::Group() const {
    return engine::Required(_canvasGroup, "DangerAnimation", "_canvasGroup");
}

engine::Image& DangerAnimation::Picture() const {
    return engine::Required(_image, "DangerAnimation", "_image");
}

engine::Tween DangerAnimation::FadeGroup(float alpha, float duration) {
    // Read and write both check the reference, because the group may go while the tween runs; a
    // lost group reads as 0.
    engine::Ref<engine::CanvasGroup> group(Group());
    return engine::Tween::To([group] { return group ? group->alpha() : 0.0f; },
                             [group](float a) {
                                 if (group) group->SetAlpha(a);
                             },
                             alpha, duration)
        .SetTarget(*this);
}

engine::Tween DangerAnimation::FadeImage(float alpha, float duration) {
    engine::Ref<engine::Image> image(Picture());
    return engine::Tween::To([image] { return image ? image->alpha() : 0.0f; },
                             [image](float a) {
                                 if (image) image->SetAlpha(a);
                             },
                             alpha, duration)
        .SetTarget(*this);
}

void DangerAnimation::KillBlink() {
    _canvasSequence.Kill();
    _imageTween.Kill();
}

void DangerAnimation::Hide() {
    Group().SetAlpha(0);
    Picture().SetAlpha(0);
}

engine::Task<> DangerAnimation::OnPlay() {
    _token = AsyncExtensions::Refresh(_token);
    // A copy: a stop renews _token while this play still runs.
    const engine::CancellationToken token = _token->Token();

    // Speed based, so the time depends on what is left: from alpha 0.5 at _speed 1 it takes half a
    // second.
    if (Group().alpha() != 0) {
        co_await UntilKilled(FadeGroup(0, _speed).SetSpeedBased().SetEase(engine::Ease::Linear), token);
    }
    if (token.IsCancellationRequested()) co_return;

    const float blink = _speed;
    _canvasSequence = engine::Tween::Sequence()
                          .Append(FadeGroup(1, blink).SetEase(engine::Ease::InOutSine))
                          .Append(FadeGroup(0, blink).SetEase(engine::Ease::InOutSine))
                          .SetLoops(Loops(), engine::LoopType::Restart)
                          .SetTarget(*this);
    // A rate, not a time: with _speed 1 and _loops 4 it is 1 / 4 * 0.5 = 0.125 alpha per second,
    // so 8 seconds from 0 to 1, as long as four blinks of 1 second up and 1 second down.
    _imageTween = FadeImage(1, _speed / static_cast<float>(Loops()) * 0.5f).SetSpeedBased();
    const engine::Tween sequence = _canvasSequence;
    const engine::Tween image = _imageTween;
    // Both must have ended before Hide, whichever takes longer.
    co_await UntilKilled(sequence, token);
    co_await UntilKilled(image, token);

    if (!token.IsCancellationRequested()) Hide();
}

void DangerAnimation::OnSkip() {
    // Cancelled before the kills, since these end the waits in OnPlay, which then reads its token.
    AsyncExtensions::TryCancel(_token);
    KillBlink();
    Hide();
}

void DangerAnimation::OnStop() {
    _token = AsyncExtensions::Refresh(_token);
    KillBlink();
    // With nothing visible there is nothing to fade. Otherwise the image follows the group, and
    // here the numbers are seconds: with _speed 1 and _loops 4, 1 second and then 0.125.
    if (Group().alpha() == 0 && Picture().alpha() == 0) return;
    // Neither kept nor awaited: a later skip or stop leaves it running.
    engine::Tween::Sequence()
        .Append(FadeGroup(0, _speed).SetEase(engine::Ease::InOutSine))
        .Append(FadeImage(0, _speed / static_cast<float>(Loops()) * 0.5f).SetEase(engine::Ease::Linear))
        .SetTarget(*this);
}

void DangerAnimation::OnDispose() {
    AsyncExtensions::TryCancel(_token);
}

void DangerAnimation::Destroy() {
    AsyncExtensions::CancelAndDispose(_token);
    // Finds tweens by their target, so it also ends the fade-out that OnStop starts without
    // keeping a handle.
    engine::Tween::KillAll(*this);
}

}  // namespace MainGame::Animations
