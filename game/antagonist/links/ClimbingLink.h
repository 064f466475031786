#pragma once
// A link the antagonist climbs hold by hold (component on an off-mesh link's object): from `_startPoint`
// at the foot, along the hooks `_hooks` (bottom to top), over the top to `_endPoint`. The antagonist's
// object hangs on `_ladder` meanwhile. The whole chain takes 1 / `_linkSpeed` seconds, each segment its
// first hook's share of the durations of all hooks but the last; `_curve` maps the time within a segment
// (0 to 1) to the body's progress along it. Each crossing runs one AgentLinking::Climbing traversal, kept
// until the next crossing replaces it. Stop freezes the climb where it is (the brain's catch of a player
// above), Resume goes on, Break ends it and hands the agent back.
//
// Content: {"type": "ClimbingLink", "_hooks": ["Wall/Hook0", "Wall/Hook1", "Wall/Hook2"],
//           "_ladder": "Wall", "_startPoint": "Wall/Start", "_endPoint": "Wall/End",
//           "_curve": [{"time": 0, "value": 0}, {"time": 1, "value": 1}], "_linkSpeed": 1,
//           "_transitionToStart": 0.5}
// Fewer than two hooks, a missing hook, or durations (all hooks but the last) that do not add up to more
// than 0 are content errors naming the object and the field: logged when the link is created, and the
// link then starts no climb (ContentError).

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/links/AgentLinking.h"
#include "game/antagonist/links/ClimbingData.h"
#include "game/antagonist/links/HookPoint.h"
#include "game/antagonist/links/INavigationLink.h"
#include "game/core/AsyncExtensions.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::AntagonistBrain::Links {

class ClimbingLink final : public engine::Behaviour, public INavigationLink {
public:
    using Data = ClimbingData;

    static void Describe(engine::Fields<ClimbingLink>& f);

    ClimbingLink() = default;
    // A copy has the editor fields only.
    ClimbingLink(const ClimbingLink& other);
    ~ClimbingLink() override;
    std::unique_ptr<engine::Component> CloneInto(engine::GameObject& target) const override;
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] engine::Transform* StartPoint() const override { return _startPoint.Get(); }
    [[nodiscard]] engine::Transform* EndPoint() const override { return _endPoint.Get(); }
    [[nodiscard]] LinkType Type() const override { return LinkType::Climbing; }
    // Breaks the current traversal, if any, then cancels the climb's token (unless cancelled already).
    void Break() override;
    // The climbing time stands still (speed 0); Resume brings back the editor speed.
    void Stop() override;
    void Resume() override;

    // Back to the editor speed, keeps `climbing`, replaces the token, awaits the climb and disposes the
    // traversal when it returned without error.
    engine::Task<> StartClimbing(std::shared_ptr<AgentLinking::Climbing> climbing);

    // Empty for a sound link; else the content error found when it was created.
    [[nodiscard]] const std::string& ContentError() const { return _contentError; }
    [[nodiscard]] const Data& GetData() const { return _data; }
    [[nodiscard]] float LinkSpeed() const { return _linkSpeed; }

    // Tests and tools that build links in code, before the object wakes.
    void SetHooks(std::vector<engine::Ref<HookPoint>> hooks) { _hooks = std::move(hooks); }
    void SetPoints(engine::Transform* ladder, engine::Transform* start, engine::Transform* end);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The segments and the data from the editor fields; a content error leaves them empty.
    void Build();

    std::vector<engine::Ref<HookPoint>> _hooks;
    engine::Ref<engine::Transform> _ladder;
    engine::Ref<engine::Transform> _startPoint;
    engine::Ref<engine::Transform> _endPoint;
    engine::AnimationCurve _curve;
    float _linkSpeed = 1;
    float _transitionToStart = 0.5f;
    float _startSpeed = 1;
    std::vector<Utils::PathSegment> _segments;
    Data _data;
    std::string _contentError;
    Extensions::Async::AsyncExtensions::Source _token;
    std::shared_ptr<AgentLinking::Climbing> _climbing;
};

}  // namespace MainGame::AntagonistBrain::Links
