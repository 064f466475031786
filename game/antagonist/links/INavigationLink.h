#pragma once
// A link component on an off-mesh link's object: how the antagonist crosses that link (a climb, a jump
// down, a scripted walk, a teleport). The movement finds it on the link the agent stands on.

#include "engine/json/Enums.h"

namespace engine {
class Transform;
}

namespace MainGame::AntagonistBrain::Links {

enum class LinkType : int { None = 0, Climbing = 1, Jumping = 2, Default = 3, Teleport = 4 };
HUSH_ENUM_NAMES(LinkType, None, Climbing, Jumping, Default, Teleport)

class INavigationLink {
public:
    virtual ~INavigationLink() = default;
    // Where the crossing begins (the pose to take first) and where it ends.
    [[nodiscard]] virtual engine::Transform* StartPoint() const = 0;
    [[nodiscard]] virtual engine::Transform* EndPoint() const = 0;
    [[nodiscard]] virtual LinkType Type() const = 0;
    // Aborts the crossing at once and gives the agent back.
    virtual void Break() = 0;
    // Freezes the crossing where it is, and continues it.
    virtual void Stop() = 0;
    virtual void Resume() = 0;
};

}  // namespace MainGame::AntagonistBrain::Links
