#pragma once
// The pattern of the graphics followers that live in scenes: brought up to date by their injection, then
// following each change of the graphics level while enabled. A follower that is disabled misses the
// changes made meanwhile and does not catch up when it is enabled again.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace MainGame {
class GameSettings;
}

namespace MainGame::Graphics {

class GraphicsFollower : public engine::Behaviour {
public:
    // Injection: keeps the settings (a project service, which outlives the scene) and applies the level.
    void Construct(GameSettings& gameSettings);

    // Applies the current level's settings.
    virtual void UpdateGraphics() = 0;

protected:
    GraphicsFollower() = default;
    // A copy follows nothing until it is injected.
    GraphicsFollower(const GraphicsFollower& other) : engine::Behaviour(other) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    GameSettings* _gameSettings = nullptr;

private:
    void Subscribe();

    engine::Subscription _subscription;
};

}  // namespace MainGame::Graphics
