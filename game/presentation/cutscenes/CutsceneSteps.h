#pragma once
// Turns the footstep events of a cutscene's animations into the antagonist's step sound.

#include <memory>

#include "engine/content/Fields.h"
#include "engine/di/Resolver.h"
#include "engine/scene/Component.h"

namespace MainGame::AntagonistBrain {
class AntagonistSound;
}

namespace MainGame::Cutscenes {

class CutsceneSteps final : public engine::Behaviour {
public:
    HUSH_CLONABLE(CutsceneSteps)
    static void Describe(engine::Fields<CutsceneSteps>&) {}

    CutsceneSteps() = default;
    CutsceneSteps(const CutsceneSteps& other)
        : engine::Behaviour(other), _antagonistSound(other._antagonistSound) {}

    // The scene's antagonist sound, when the scene has an antagonist; without one the steps are silent.
    void Construct(engine::Resolver& resolver);

    // Called by animation events.
    void OnStep();

private:
    std::shared_ptr<AntagonistBrain::AntagonistSound> _antagonistSound;
};

}  // namespace MainGame::Cutscenes
