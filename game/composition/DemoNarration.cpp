#include "game/composition/DemoNarration.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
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
}

void DemoNarration::OnDestroy() {
    _subscriptions.clear();
}

}  // namespace CompositeRoot
