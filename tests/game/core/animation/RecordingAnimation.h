#pragma once
// A test member of the animation family: its play holds until Finish, Skip or Stop, and it writes what
// happens to a shared trace as "<name>:<what>".

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Async.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/animation/BaseAnimation.h"

namespace hush_test {

class RecordingAnimation : public MainGame::Animations::BaseAnimation {
public:
    using Trace = std::vector<std::string>;

    void Record(std::string name, Trace& trace) {
        _name = std::move(name);
        _trace = &trace;
        _start = OnStart.Connect([this] { Write("start"); });
        _end = OnEnd.Connect([this] { Write(Played() ? "end-played" : "end"); });
    }
    // The next play fails with this error instead of holding.
    void FailNextPlay() { _fail = true; }
    // Ends the running play normally.
    void Finish() { Extensions::Async::AsyncExtensions::TryCancel(_cts); }

    engine::Task<> OnPlay() override {
        Write("play");
        if (_fail) {
            _fail = false;
            throw std::runtime_error("play failed");
        }
        _cts = Extensions::Async::AsyncExtensions::Refresh(_cts);
        co_await engine::WaitUntilCanceled(_cts->Token());
    }
    void OnSkip() override {
        Write("skip");
        Finish();
    }
    void OnStop() override {
        Write("stop");
        Finish();
    }

    using BaseAnimation::IsDisposed;
    int subscribes = 0;
    int unsubscribes = 0;

protected:
    void Subscribe() override { ++subscribes; }
    void Unsubscribe() override { ++unsubscribes; }
    void Destroy() override {
        Write(IsDisposed() ? "destroy-disposed" : "destroy");
        Extensions::Async::AsyncExtensions::CancelAndDispose(_cts);
    }

private:
    void Write(const std::string& what) {
        if (_trace) _trace->push_back(_name + ":" + what);
    }

    std::string _name;
    Trace* _trace = nullptr;
    engine::Subscription _start;
    engine::Subscription _end;
    Extensions::Async::AsyncExtensions::Source _cts;
    bool _fail = false;
};

}  // namespace hush_test
