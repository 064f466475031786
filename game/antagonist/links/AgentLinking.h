#pragma once
// The antagonist's off-mesh link traversal as its body sees it: the kind of the current or last crossing,
// and freezing or breaking it off. Crossings themselves (the dispatch on the movement's link-start event
// and the traversal objects) come with the link kinds; until then no crossing is ever started, so the kind
// stays None and Stop and Break have nothing to act on.
//
//   {"type": "AgentLinking"}   on the antagonist's object

#include "engine/scene/Component.h"
#include "game/antagonist/links/INavigationLink.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::AntagonistBrain::Links {

class AgentLinking final : public engine::Behaviour {
public:
    HUSH_CLONABLE(AgentLinking)
    static void Describe(engine::Fields<AgentLinking>& f);

    // The type of the current or last link; None before the first crossing. Kept after a crossing ends.
    [[nodiscard]] Links::LinkType LinkType() const { return _linkType; }

    // Freezes the current crossing where it is; nothing without one.
    void Stop();
    // Aborts the current crossing and gives the agent back; nothing without one.
    void Break();

private:
    Links::LinkType _linkType = Links::LinkType::None;
};

}  // namespace MainGame::AntagonistBrain::Links
