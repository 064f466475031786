#pragma once
// The demo location's narration: says in the log what the player sees and uses, so a headless run shows
// what happened ("In sight: Chest", "Used: Lever", "Used up: Chest", "Door CellarDoor is Closed" when the
// level has started, "Door CellarDoor: Open" on a change). It also gives the demo's one-shot chest its
// dispose condition, which designer data cannot name yet. Until the antagonist's brain exists, it also sends
// the antagonist (an instance of "_antagonist" at "_antagonistSpawn") to "_antagonistTarget" and says when
// it arrives ("Antagonist arrived at (2.00, 0.00, 3.00)").

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/interaction/OpenInteraction.h"

namespace MainGame::Interaction {
class Interactor;
}

namespace CompositeRoot {

class DemoNarration final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DemoNarration>& f) {
        f.Ref("_chest", &DemoNarration::_chest)
            .Ref("_doors", &DemoNarration::_doors)
            .Field("_antagonist", &DemoNarration::_antagonist)
            .Ref("_antagonistSpawn", &DemoNarration::_antagonistSpawn)
            .Ref("_antagonistTarget", &DemoNarration::_antagonistTarget);
    }
    void Construct(std::shared_ptr<MainGame::Interaction::Interactor> interactor);

    engine::Ref<engine::GameObject> _chest;
    std::vector<engine::Ref<MainGame::Interaction::OpenInteraction>> _doors;
    std::string _antagonist;  // a template path; empty: no antagonist
    engine::Ref<engine::Transform> _antagonistSpawn;
    engine::Ref<engine::Transform> _antagonistTarget;

protected:
    void Awake() override;
    // After the level's start, which restores the saved door states.
    void Start() override;
    void OnDestroy() override;

private:
    void SendAntagonist();

    std::shared_ptr<MainGame::Interaction::Interactor> _interactor;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace CompositeRoot
