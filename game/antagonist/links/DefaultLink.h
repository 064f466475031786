#pragma once
// A link the antagonist walks along in a straight, scripted move (component on an off-mesh link's
// object): to `_startPoint`, turning to its rotation, then on to `_endPoint`. Each crossing runs one
// DefaultMove traversal, kept until the next crossing replaces it.
//
// Content: {"type": "DefaultLink", "_startPoint": "Gap/Near", "_endPoint": "Gap/Far",
//           "_setPoseDuration": 1}
// A crossing without both points throws InvalidOperationException naming the field.

#include <memory>

#include "engine/async/Task.h"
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

class DefaultLink final : public engine::Behaviour, public INavigationLink {
public:
    static void Describe(engine::Fields<DefaultLink>& f);

    DefaultLink() = default;
    // A copy has the editor fields only.
    DefaultLink(const DefaultLink& other);
    ~DefaultLink() override;
    std::unique_ptr<engine::Component> CloneInto(engine::GameObject& target) const override;
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] engine::Transform* StartPoint() const override { return _startPoint.Get(); }
    [[nodiscard]] engine::Transform* EndPoint() const override { return _endPoint.Get(); }
    [[nodiscard]] LinkType Type() const override { return LinkType::Default; }
    // Breaks the current traversal, if any, then cancels the crossing's token (unless cancelled already).
    void Break() override;
    void Stop() override;
    void Resume() override;

    // Keeps `move`, replaces the token, awaits the walk and disposes the traversal when the walk returned
    // without error.
    engine::Task<> StartMove(std::shared_ptr<AgentLinking::DefaultMove> move);

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> _startPoint;
    engine::Ref<engine::Transform> _endPoint;
    float _setPoseDuration = 1;
    std::shared_ptr<AgentLinking::DefaultMove> _move;
    Extensions::Async::AsyncExtensions::Source _token;
};

}  // namespace MainGame::AntagonistBrain::Links
