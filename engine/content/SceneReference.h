#pragma once
// A scene named by designer data: the resources path of its scene file (content/scenes/<path>.json).
// Reading one checks that the file exists, so a scene list never names a scene that is not there.

#include <string>

namespace engine {

struct SceneReference {
    std::string path;

    [[nodiscard]] bool empty() const { return path.empty(); }
    friend bool operator==(const SceneReference&, const SceneReference&) = default;
};

}  // namespace engine
