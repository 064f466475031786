#pragma once
// Something that can stun the antagonist: a thrown brick, a sticky trap, a sleeping-spray charge. The stun
// triggers only look for it; the behaviour states read its kind. It sits below both the items that
// implement it and the antagonist that reads it.

#include "game/interaction/EnemyStunType.h"

namespace MainGame::AntagonistBrain::Stun {

class IEnemyStun {
public:
    virtual ~IEnemyStun() = default;
    [[nodiscard]] virtual States::EnemyStunType StunType() const = 0;
    [[nodiscard]] virtual bool CanStun() const = 0;
    virtual void SetActiveStun(bool active) = 0;
};

}  // namespace MainGame::AntagonistBrain::Stun
