#pragma once
// The one shape of every scripted presentation: owners play it, skip it to its end, stop it where it is,
// dispose it and listen for its start and end, without knowing what it shows. Subclasses supply OnPlay,
// OnSkip and OnStop; OnPlay must end (normally) when OnSkip or OnStop is called during a play.
//
//   co_await animation.Play();           // OnStart, OnPlay, OnEnd
//   co_await animation.Play(token);      // cancelling the token calls Stop()
//
// A disposed animation does nothing. Destroying the component marks it disposed, then calls Destroy()
// (where subclasses cancel their sources and kill their tweens) without skipping it.

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/core/IAnimatable.h"
#include "game/core/IStopable.h"

namespace MainGame::Animations {

class BaseAnimation : public engine::Behaviour, public MainGame::IAnimatable, public MainGame::IStopable {
public:
    engine::Event<> OnStart;
    // Raised when a play ends normally; Played already reads false.
    engine::Event<> OnEnd;

    // Plays once. There is no guard against a play already running: each call raises OnStart and runs
    // OnPlay; how overlapping runs interact is the subclass's business.
    engine::Task<> Play() final;
    // Plays once; cancelling the token during the play calls Stop(). An already cancelled token plays
    // nothing.
    engine::Task<> Play(engine::CancellationToken token);
    void Skip() final;
    void Stop() final;
    // OnDispose (by default a skip), then marks the animation disposed for good.
    void Dispose() override;

    [[nodiscard]] bool Played() const { return _played; }

    virtual engine::Task<> OnPlay() = 0;
    // Puts the object into the state a finished play leaves and ends a running play; harmless when idle.
    virtual void OnSkip() = 0;
    // Ends a running play and leaves the object where it is; harmless when idle.
    virtual void OnStop() = 0;

protected:
    BaseAnimation() = default;
    // For subclasses' Instantiate copies: the enabled flag, not the subscribers or a play.
    BaseAnimation(const BaseAnimation& other) : engine::Behaviour(other) {}

    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual void Destroy() {}
    virtual void OnDispose();
    [[nodiscard]] bool IsDisposed() const { return _isDisposed; }

    // Bound to the engine's notifications; subclasses hook Subscribe, Unsubscribe and Destroy instead.
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    bool _isDisposed = false;
    bool _played = false;
};

}  // namespace MainGame::Animations
