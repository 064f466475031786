#pragma once
// A link the antagonist vanishes through (component on an off-mesh link's object): it is placed at the
// pose of `_endPoint`. The crossing starts where the link object stands.
//
// The placement comes one frame after the dispatch (StartTeleport), not inside it: the body relays the
// same link-start event to the brain, and a crossing that ended before the brain had entered its linking
// state would leave it there for good. Within that frame the agent stands on the link as any agent does.
//
// Content: {"type": "TeleportLink", "_endPoint": "Hole/Exit"}
// A crossing without `_endPoint` throws InvalidOperationException naming the field.

#include <memory>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/links/INavigationLink.h"
#include "game/core/AsyncExtensions.h"

namespace engine {
template <class T>
class Fields;
}
namespace MainGame::AntagonistBrain {
class AntagonistBody;
}

namespace MainGame::AntagonistBrain::Links {

class TeleportLink final : public engine::Behaviour, public INavigationLink {
public:
    static void Describe(engine::Fields<TeleportLink>& f);

    TeleportLink() = default;
    // A copy has the editor fields only.
    TeleportLink(const TeleportLink& other);
    ~TeleportLink() override;
    std::unique_ptr<engine::Component> CloneInto(engine::GameObject& target) const override;
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] engine::Transform* StartPoint() const override;
    [[nodiscard]] engine::Transform* EndPoint() const override { return _endPoint.Get(); }
    [[nodiscard]] LinkType Type() const override { return LinkType::Teleport; }
    // A placement still to come is dropped (the break places the antagonist at the end itself).
    void Break() override;
    void Stop() override {}
    void Resume() override {}

    // The body at the world pose of `_endPoint` (its SetPositionAndRotation: with the agent enabled, a mesh
    // probe within 0.5 that ends the link).
    void Teleport(AntagonistBody& body);
    // Teleport one frame from now, unless broken meanwhile or the body is gone.
    engine::Task<> StartTeleport(AntagonistBody& body);

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> _endPoint;
    Extensions::Async::AsyncExtensions::Source _token;
};

}  // namespace MainGame::AntagonistBrain::Links
