#pragma once
// The base of one-shot targets that a thrown object uses up: the first throw that its projectile trigger
// reports disposes it (saved as Disposed) and then runs OnContact. Used up, live or restored, the object
// leaves the interaction ray ("Ignore Raycast").
//
// Kinds derive and give OnContact; "_trigger" is their ProjectileTrigger.

#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/environment/contact/ProjectileTrigger.h"
#include "game/interaction/DisposeInteraction.h"

namespace MainGame::Interaction {

class ThrowContact : public DisposableBehaviour {
public:
    static void Describe(engine::Fields<ThrowContact>& f) {
        f.Base<DisposableBehaviour>().Ref("_trigger", &ThrowContact::_trigger);
    }

protected:
    ThrowContact() = default;
    explicit ThrowContact(engine::Ref<AntagonistBrain::Stun::ProjectileTrigger> trigger)
        : _trigger(std::move(trigger)) {}
    // A copy has the trigger, no subscription.
    ThrowContact(const ThrowContact& other) : DisposableBehaviour(other), _trigger(other._trigger) {}
    void OnCloned(const engine::CloneMap& map) override;

    // Restored as used up: after the layer change.
    virtual void InitializeDispose() {}
    // After the throw disposed the target.
    virtual void OnContact() = 0;

    void OnDispose() override;
    void OnDisposeInitialize() override;
    void OnEnable() override;
    void OnDisable() override { _enter.Reset(); }

private:
    void ProjectileEnter();

    engine::Ref<AntagonistBrain::Stun::ProjectileTrigger> _trigger;
    engine::Subscription _enter;
};

// Puts an object on a named layer; an unknown name leaves it where it is.
void MoveToLayer(engine::GameObject& object, const char* layer);

}  // namespace MainGame::Interaction
