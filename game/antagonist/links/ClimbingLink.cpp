/*
 * Turns a chain of hooks into the data a climb needs and runs climbs along it. Waking checks the
 * hooks and points and builds the segments once; a problem found there is kept as text and logged.
 * A crossing then passes the prepared data, a renewed token and a getter for the link's speed to
 * the traversal it is given. Stop and Resume act on a running climb just by changing that speed,
 * while Break works on the traversal and the token.
 */
#include "game/antagonist/links/ClimbingLink.h"

#include <utility>

#include "engine/content/FieldReaders.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace MainGame::AntagonistBrain::Links {

using Extensions::Async::AsyncExtensions;

void ClimbingLink::Describe(engine::Fields<ClimbingLink>& f) {
    f.Ref("_hooks", &ClimbingLink::_hooks)
        .Ref("_ladder", &ClimbingLink::_ladder)
        .Ref("_startPoint", &ClimbingLink::_startPoint)
        .Ref("_endPoint", &ClimbingLink::_endPoint)
        .Field("_curve", &ClimbingLink::_curve)
        .Field("_linkSpeed", &ClimbingLink::_linkSpeed)
        .Field("_transitionToStart", &ClimbingLink::_transitionToStart);
}

ClimbingLink::ClimbingLink(const ClimbingLink& other)
    : engine::Behaviour(other),
      INavigationLink(other),
      _hooks(other._hooks),
      _ladder(other._ladder),
      _startPoint(other._startPoint),
      _endPoint(other._endPoint),
      _curve(other._curve),
      _linkSpeed(other._linkSpeed),
      _transitionToStart(other._transitionToStart) {}

ClimbingLink::~ClimbingLink() {
    AsyncExtensions::CancelAndDispose(_token);
}

std::unique_ptr<engine::Component> ClimbingLink::CloneInto(engine::GameObject&) const {
    return std::make_unique<ClimbingLink>(*this);
}

// Has to run before the clone wakes: Build puts these references into _data, which is not remapped
// here.
void ClimbingLink::OnCloned(const engine::CloneMap& map) {
    for (auto& hook : _hooks) map.Remap(hook);
    map.Remap(_ladder);
    map.Remap(_startPoint);
    map.Remap(_endPoint);
}

// Call before waking: later, StartPoint and EndPoint would change while _data kept the old
// transforms.
void ClimbingLink::SetPoints(engine::Transform* ladder, engine::Transform* start, engine::Transform* end) {
    _ladder = ladder;
    _startPoint = start;
    _endPoint = end;
}

void ClimbingLink::Awake() {
    Build();
}

void ClimbingLink::Build() {
    const auto fail = [this](std::string_view field, const std::string& problem) {
        _contentError = engine::Format("{0}: ClimbingLink.{1}: {2}", gameObject().name(), field, problem);
        engine::Log::Error(_contentError);
    };
    _contentError.clear();
    _segments.clear();
    if (_hooks.size() < 2)
        return fail("_hooks", engine::Format("needs at least two hooks, has {0}", _hooks.size()));
    for (std::size_t i = 0; i < _hooks.size(); ++i) {
        const HookPoint* hook = _hooks[i].Get();
        if (!hook) return fail("_hooks", engine::Format("hook {0} is not set", i));
    }
    if (!_ladder) return fail("_ladder", "is not set");
    if (!_startPoint) return fail("_startPoint", "is not set");
    if (!_endPoint) return fail("_endPoint", "is not set");

    // The last hook starts no segment, so its duration is left out: durations 1, 3 and 5 give a
    // total of 4 and shares of 0.25 and 0.75.
    float total = 0;
    for (std::size_t i = 0; i + 1 < _hooks.size(); ++i) total += _hooks[i]->Duration();
    // Written as a negation so that a NaN total is refused too.
    if (!(total > 0)) {
        return fail(
            "_hooks",
            engine::Format("the durations of the hooks but the last add up to {0}, not more than 0", total));
    }
    try {
        for (std::size_t i = 0; i + 1 < _hooks.size(); ++i) {
            _segments.push_back({_hooks[i]->Duration() / total, _hooks[i]->HipPoint().position(),
                                 _hooks[i + 1]->HipPoint().position()});
        }
        // The results are dropped; the calls make a hook whose snapshot throws show up now and not
        // during a climb.
        for (const auto& hook : _hooks) {
            (void)hook->GetSnapshot();
            (void)hook->GetHintSnapshot();
        }
    } catch (const engine::InvalidOperationException& error) {
        // Segments pushed before the throw would otherwise remain.
        _segments.clear();
        return fail("_hooks", error.what());
    }
    _data = Data{_hooks, _ladder, _startPoint, _endPoint, _curve, _segments, _transitionToStart};
    // Stop overwrites _linkSpeed with 0, so the editor value is kept apart for Resume and the next
    // climb.
    _startSpeed = _linkSpeed;
}

void ClimbingLink::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

// The traversal first: cancelling may run the rest of its routine at once, which disposes it, and a
// disposed traversal no longer gives the agent back.
void ClimbingLink::Break() {
    if (_climbing) _climbing->Break();
    AsyncExtensions::TryCancel(_token);
}

void ClimbingLink::Stop() {
    _linkSpeed = 0;
}

void ClimbingLink::Resume() {
    _linkSpeed = _startSpeed;
}

engine::Task<> ClimbingLink::StartClimbing(std::shared_ptr<AgentLinking::Climbing> climbing) {
    _linkSpeed = _startSpeed;
    _climbing = climbing;
    _token = AsyncExtensions::Refresh(std::move(_token));
    // The getter reads the link while the climb runs; the link's destruction cancels the token first, and
    // the loop asks for the speed only while the token is live.
    auto climb = climbing->UpdatePosition(_data, _token->Token(), [this] { return _linkSpeed; });
    // If this throws, Dispose is skipped, so a later Break can still hand the agent back.
    // Afterwards only the coroutine's own pointer is used, no member, because the link's
    // destruction may be what ended the climb.
    co_await climb;
    climbing->Dispose();
}

}  // namespace MainGame::AntagonistBrain::Links
