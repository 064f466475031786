#pragma once
// The antagonist's link traversal as its body sees it (AgentLinking implements it): the kind of the current
// or last crossing, and freezing or breaking it off. The body keeps only this, so that the traversal may
// use the body whole.

#include "game/antagonist/links/INavigationLink.h"

namespace MainGame::AntagonistBrain::Links {

class IAgentLinking {
public:
    virtual ~IAgentLinking() = default;
    // The type of the current or last link; None before the first crossing.
    [[nodiscard]] virtual Links::LinkType LinkType() const = 0;
    // Freezes the current crossing where it is; nothing without one.
    virtual void Stop() = 0;
    // Aborts the current crossing and gives the agent back; nothing without one.
    virtual void Break() = 0;
};

}  // namespace MainGame::AntagonistBrain::Links
