#pragma once
// A sprite as designer data names it: an opaque handle (the sprite's name or path in the content), compared
// by name. Nothing is loaded here; a renderer or the UI looks the name up when it draws.

#include <string>

namespace engine {

struct Sprite {
    std::string name;

    [[nodiscard]] bool empty() const { return name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
