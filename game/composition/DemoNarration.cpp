#include "game/composition/DemoNarration.h"

#include <string>

#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/antagonist/navigation/AgentMovement.h"
#include "game/environment/AlwaysTrue.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/interaction/IInteractable.h"
#include "game/interaction/Interactor.h"

namespace CompositeRoot {

using namespace MainGame;

namespace {
std::string NameOf(Interaction::IInteractable& interactable) {
    auto* component = dynamic_cast<engine::Component*>(&interactable);
    return component ? component->name() : std::string("?");
}
}  // namespace

void DemoNarration::Construct(std::shared_ptr<Interaction::Interactor> interactor) {
    _interactor = std::move(interactor);
    _subscriptions.push_back(_interactor->OnGetInSight.Connect([](Interaction::IInteractable& i) {
        engine::Log::Info(engine::Format("In sight: {0}", NameOf(i)));
    }));
}

void DemoNarration::Awake() {
    if (_chest) {
        auto& chest = _chest->AddComponent<Interaction::DisposeFakeInteraction>(
            Events::EventList{}, std::make_shared<Environment::AlwaysTrue>());
        chest.Construct();
        chest.OnDisposed().Subscribe([] { engine::Log::Info("Used up: Chest"); });
    }
    for (auto* usable : gameObject().scene().FindObjectsOfType<Interaction::FakeInteraction>()) {
        const std::string name = usable->name();
        usable->OnInteracted.Subscribe([name] { engine::Log::Info(engine::Format("Used: {0}", name)); });
    }
}

void DemoNarration::Start() {
    for (const auto& door : _doors) {
        if (!door) continue;
        const std::string name = door->name();
        engine::Log::Info(engine::Format("Door {0} is {1}", name, door->StateTitle()));
        _subscriptions.push_back(door->OnChangeState().Connect([name](States::Opening::OpeningState state) {
            engine::Log::Info(engine::Format("Door {0}: {1}", name, state));
        }));
    }
    SendAntagonist();
}

void DemoNarration::SendAntagonist() {
    if (_antagonist.empty() || !_antagonistSpawn || !_antagonistTarget) return;
    engine::GameObject& antagonist =
        engine::Content::Instantiate(*engine::Content::LoadTemplate(_antagonist),
                                     _antagonistSpawn->position(), _antagonistSpawn->rotation());
    auto* movement = antagonist.GetComponent<AntagonistBrain::Movement::AgentMovement>();
    if (!movement) {
        engine::Log::Error(engine::Format("The antagonist {0} has no AgentMovement", _antagonist));
        return;
    }
    engine::Ref<AntagonistBrain::Movement::AgentMovement> moving(movement);
    _subscriptions.push_back(movement->OnPathComplete.Connect([moving] {
        if (moving) engine::Log::Info(engine::Format("Antagonist arrived at {0}", moving->Position()));
    }));
    movement->MoveTo(_antagonistTarget->position());
}

void DemoNarration::OnDestroy() {
    _subscriptions.clear();
}

}  // namespace CompositeRoot
