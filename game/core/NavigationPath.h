#pragma once
// What the path measures of ExtensionUtilities read of a navigation agent and its current path. The agent
// (or the component that drives it) implements it.

#include <vector>

#include "engine/math/Types.h"

namespace Utils {

class INavigationPath {
public:
    virtual ~INavigationPath() = default;
    [[nodiscard]] virtual bool enabled() const = 0;
    [[nodiscard]] virtual bool hasPath() const = 0;
    [[nodiscard]] virtual bool isStopped() const = 0;
    // The agent's world position and the destination of its path.
    [[nodiscard]] virtual engine::Vector3 position() const = 0;
    [[nodiscard]] virtual engine::Vector3 destination() const = 0;
    // The corners of the current path, the path's start first; empty without a path.
    [[nodiscard]] virtual std::vector<engine::Vector3> Corners() const = 0;
};

}  // namespace Utils
