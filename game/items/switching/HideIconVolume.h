#pragma once
// Shows a group of icons only while the player's viewpoint (a collider tagged "RenderController") is inside
// the object's trigger volume: from the first such collider in until the last one out. A second after it
// starts the icons are set once from the count, so a viewpoint that starts inside shows them.
//
//   {"type": "HideIconVolume", "_icons": ["Icons/Arrow:MeshRenderer"]}
//
// The icons are renderers, shown and hidden by their enabled flag.

#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace MainGame {

class HideIconVolume final : public engine::Behaviour {
public:
    HUSH_CLONABLE(HideIconVolume)
    static void Describe(engine::Fields<HideIconVolume>& f) { f.Ref("_icons", &HideIconVolume::_icons); }

    HideIconVolume() = default;
    // Copies the editor data; the count and the start-up wait stay with the original.
    HideIconVolume(const HideIconVolume& other) : engine::Behaviour(other), _icons(other._icons) {}

    [[nodiscard]] int CollisionCount() const { return _collisionCount; }

    // Tests and tools (the editor fills these).
    void SetIcons(const std::vector<engine::Renderer*>& icons) { _icons.assign(icons.begin(), icons.end()); }

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

private:
    engine::Task<> ShowAfterStart(engine::CancellationToken token);
    void SetIconsEnabled(bool enabled);

    std::vector<engine::Ref<engine::Renderer>> _icons;
    int _collisionCount = 0;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
};

}  // namespace MainGame
