#pragma once
// The base of interactable world objects that are not items. Interact is a guarded template: CanInteract,
// then OnInteract, then OnInteracted. The object sits on "InteractionView" while available and on
// "Ignore Raycast" otherwise, so an unavailable object is neither targeted nor blocks the view behind it.

#include <utility>

#include "engine/core/Event.h"
#include "game/core/events/IEvent.h"
#include "game/interaction/InteractableEntity.h"

namespace MainGame::Interaction {

class EnvironmentInteraction : public InteractableEntity {
public:
    static void Describe(engine::Fields<EnvironmentInteraction>& f) { f.Base<InteractableEntity>(); }

    // Raised after each use that went through.
    engine::Event<> OnInteracted;

    void Interact(Character::Player& actor) final;

protected:
    EnvironmentInteraction() = default;
    EnvironmentInteraction(const EnvironmentInteraction& other) : InteractableEntity(other) {}

    void OnAvailableChange() override;
    virtual void OnInteract(Character::Player& /*actor*/) {}
    [[nodiscard]] virtual bool CanInteract() const { return IsAvailable(); }
};

// Runs its designer events when used.
class FakeInteraction final : public EnvironmentInteraction {
public:
    HUSH_CLONABLE(FakeInteraction)
    static void Describe(engine::Fields<FakeInteraction>& f) { f.Base<EnvironmentInteraction>(); }

    FakeInteraction() = default;
    explicit FakeInteraction(Events::EventList startInteraction)
        : _startInteraction(std::move(startInteraction)) {}
    FakeInteraction(const FakeInteraction& other)
        : EnvironmentInteraction(other), _startInteraction(other._startInteraction) {}

protected:
    void OnInteract(Character::Player& actor) override;

private:
    Events::EventList _startInteraction;
};

}  // namespace MainGame::Interaction
