#pragma once
// The antagonist's hand grab: the catch and abduction cutscenes let it take an object (a barrel's cap) to a
// grab point. The grab itself comes with those cutscenes; the antagonist's bindings already hand out this
// component and its installer binds it.
//
//   {"type": "AgentGrab"}   on the antagonist's object

#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::AntagonistBrain::Body {

class AgentGrab final : public engine::Behaviour {
public:
    HUSH_CLONABLE(AgentGrab)
    static void Describe(engine::Fields<AgentGrab>&) {}
};

}  // namespace MainGame::AntagonistBrain::Body
