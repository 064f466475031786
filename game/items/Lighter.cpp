#include "game/items/Lighter.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Time.h"

namespace MainGame::Items {

using Extensions::Async::AsyncExtensions;

void Lighter::Describe(engine::Fields<Lighter>& f) {
    f.Base<Item>()
        .Ref("_startLightAnimation", &Lighter::_startLightAnimation)
        .Ref("_endLightAnimation", &Lighter::_endLightAnimation)
        .Ref("_loopedLightAnimation", &Lighter::_loopedLightAnimation);
}

Lighter::Lighter() : _timer(std::make_unique<Timer>(1.f)) {}

Lighter::Lighter(const Lighter& other)
    : Item(other),
      _startLightAnimation(other._startLightAnimation),
      _endLightAnimation(other._endLightAnimation),
      _loopedLightAnimation(other._loopedLightAnimation),
      _timer(std::make_unique<Timer>(1.f)) {}

Lighter::~Lighter() {
    *_alive = false;
}

void Lighter::SetAnimations(Animations::BaseAnimation* start, Animations::BaseAnimation* looped,
                            Animations::BaseAnimation* end) {
    _startLightAnimation = engine::Ref<Animations::BaseAnimation>(start);
    _loopedLightAnimation = engine::Ref<Animations::BaseAnimation>(looped);
    _endLightAnimation = engine::Ref<Animations::BaseAnimation>(end);
}

engine::CancellationToken Lighter::RenewSource() {
    _tokenSource = AsyncExtensions::Refresh(_tokenSource);
    _isLight = true;
    return _tokenSource->Token();
}

engine::Task<> Lighter::Light() {
    auto run = RunSequence(RenewSource());
    co_await run;
}

// The timed stop watches the new sequence's source: started before the source is replaced it would be
// cancelled by that very replacement and never put the light out.
engine::Task<> Lighter::Light(float lightDuration) {
    _timer->StartNewTimer(lightDuration);
    const engine::CancellationToken token = RenewSource();
    StopLightByTimer(token).Forget();
    return RunSequence(token);
}

void Lighter::StopLight() {
    _isLight = false;
    if (Animations::BaseAnimation* current = _currentAnimation) {
        _currentAnimation = nullptr;
        // The skip may resume the sequence at once, which then makes its next animation current.
        current->Skip();
    }
}

void Lighter::Update() {
    _timer->Update(engine::Time::deltaTime());
}

void Lighter::OnDisable() {
    AsyncExtensions::CancelAndDispose(_tokenSource);
    StopLight();
    Item::OnDisable();
}

engine::Task<> Lighter::PlayStep(Animations::BaseAnimation* animation, engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    const std::shared_ptr<bool> alive = _alive;
    _currentAnimation = animation;
    if (animation) {
        auto play = animation->Play();
        co_await play;
    }
    if (*alive && _currentAnimation == animation) _currentAnimation = nullptr;
}

engine::Task<> Lighter::RunSequence(engine::CancellationToken token) {
    const std::shared_ptr<bool> alive = _alive;
    auto start = PlayStep(_startLightAnimation.Get(), token);
    co_await start;
    if (!*alive) co_return;

    // A light stopped while striking goes straight to its end: the flame never loops.
    if (!token.IsCancellationRequested() && _isLight) {
        Animations::BaseAnimation* looped = _loopedLightAnimation.Get();
        _currentAnimation = looped;
        if (looped) looped->Play().Forget();
        // Ignores the token on purpose: only StopLight (or the lighter's end) finishes the burning.
        // Named: GCC 12 destroys a co_await's temporaries twice, and the lambda holds a shared_ptr.
        auto burning = engine::WaitWhile([alive, this] { return *alive && _isLight; });
        co_await burning;
        if (!*alive) co_return;
        if (Animations::BaseAnimation* current = _loopedLightAnimation.Get()) current->Stop();
        _currentAnimation = nullptr;
    }
    if (!*alive) co_return;

    auto end = PlayStep(_endLightAnimation.Get(), token);
    co_await end;
}

engine::Task<> Lighter::StopLightByTimer(engine::CancellationToken token) {
    const std::shared_ptr<bool> alive = _alive;
    auto timeOver = engine::WaitUntil([alive, this] { return *alive && _timer->TimeOver(); }, token);
    co_await timeOver;
    if (*alive && !token.IsCancellationRequested()) StopLight();
}

}  // namespace MainGame::Items
