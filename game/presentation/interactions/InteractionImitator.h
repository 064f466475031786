#pragma once
// A second object used in place of another environment interaction (a handle beside the door it opens): it
// takes on the other's availability and visibility and passes each use on to it.
//
//   {"type": "InteractionImitator", "_imitationableInteraction": "Door:OpenInteraction"}

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/interaction/EnvironmentInteraction.h"

namespace MainGame::Interaction {

class InteractionImitator final : public EnvironmentInteraction {
public:
    static void Describe(engine::Fields<InteractionImitator>& f) {
        f.Base<EnvironmentInteraction>().Ref("_imitationableInteraction",
                                             &InteractionImitator::_imitationableInteraction);
    }

    InteractionImitator() = default;
    InteractionImitator(const InteractionImitator& other)
        : EnvironmentInteraction(other), _imitationableInteraction(other._imitationableInteraction) {}
    HUSH_CLONABLE(InteractionImitator)
    void OnCloned(const engine::CloneMap& map) override { map.Remap(_imitationableInteraction); }

protected:
    // Follows the imitated interaction's changes while enabled.
    void OnEnable() override;
    void OnDisable() override;
    // The imitated interaction applies its own checks.
    void OnInteract(Character::Player& actor) override;

private:
    engine::Ref<EnvironmentInteraction> _imitationableInteraction;
    engine::Subscription _available;
    engine::Subscription _visible;
};

}  // namespace MainGame::Interaction
