#pragma once
// A link the antagonist jumps down (component on an off-mesh link's object): it takes the pose of
// `_startPoint`, falls along `_curve` to `_endPoint` and lands. Each crossing runs one JumpingOff traversal,
// kept until the next crossing replaces it.
//
// Content: {"type": "JumpingOffLink", "_startPoint": "Ledge/Top", "_endPoint": "Ledge/Bottom",
//           "_curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
//           "_speed": 1, "_setPoseDuration": 1}
// `_curve` maps the fall's time (0 to 1) to the fraction of the way done; values outside 0 to 1 are clamped,
// so the antagonist stays between the two points. A crossing without both points throws
// InvalidOperationException naming the field.

#include <memory>

#include "engine/async/Task.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/links/AgentLinking.h"
#include "game/antagonist/links/INavigationLink.h"
#include "game/core/AsyncExtensions.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::AntagonistBrain::Links {

class JumpingOffLink final : public engine::Behaviour, public INavigationLink {
public:
    static void Describe(engine::Fields<JumpingOffLink>& f);

    JumpingOffLink() = default;
    // A copy has the editor fields only.
    JumpingOffLink(const JumpingOffLink& other);
    ~JumpingOffLink() override;
    std::unique_ptr<engine::Component> CloneInto(engine::GameObject& target) const override;
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] engine::Transform* StartPoint() const override { return _startPoint.Get(); }
    [[nodiscard]] engine::Transform* EndPoint() const override { return _endPoint.Get(); }
    [[nodiscard]] LinkType Type() const override { return LinkType::Jumping; }
    // Breaks the current traversal, if any, then cancels the crossing's token (unless cancelled already).
    void Break() override;
    void Stop() override;
    void Resume() override;

    // Keeps `jumping`, replaces the token, awaits the jump from the start pose to the end point and
    // disposes the traversal when the jump returned without error.
    engine::Task<> StartJumping(std::shared_ptr<AgentLinking::JumpingOff> jumping);

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> _startPoint;
    engine::Ref<engine::Transform> _endPoint;
    engine::AnimationCurve _curve;
    float _speed = 1;
    float _setPoseDuration = 1;
    std::shared_ptr<AgentLinking::JumpingOff> _jumping;
    Extensions::Async::AsyncExtensions::Source _token;
};

}  // namespace MainGame::AntagonistBrain::Links
