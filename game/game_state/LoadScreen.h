#pragma once
// The designers' load screen: shows a load's progress on its slider (when it has one) and in the log.

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/game_state/AsyncSceneLoader.h"

namespace MainGame::Scenes {

class LoadScreen : public engine::Behaviour, public IProgressable {
public:
    static void Describe(engine::Fields<LoadScreen>&) {}

    // Logs "Loading {0}%" when the whole percentage changes.
    void Report(float value) override;
    [[nodiscard]] float Value() const { return _value; }

private:
    float _value = 0;
    int _lastPercent = -1;
};

}  // namespace MainGame::Scenes
