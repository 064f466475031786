#pragma once
// The volume of an agent door: reports the characters that doors react to as they enter and leave it. A
// collider counts when its own object carries an IDoorsOpening; other colliders are ignored.
//
//   {"type": "DoorsAgentTrigger"}   beside a trigger collider

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/interaction/IDoorsOpening.h"

namespace MainGame::Interaction {

class DoorsAgentTrigger final : public engine::Behaviour {
public:
    HUSH_CLONABLE(DoorsAgentTrigger)
    static void Describe(engine::Fields<DoorsAgentTrigger>&) {}

    DoorsAgentTrigger() = default;
    DoorsAgentTrigger(const DoorsAgentTrigger& other) : engine::Behaviour(other) {}

    engine::Event<IDoorsOpening&> OnCharacterEnter;
    engine::Event<IDoorsOpening&> OnCharacterExit;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace MainGame::Interaction
