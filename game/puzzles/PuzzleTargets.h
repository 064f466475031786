#pragma once
// The other puzzle targets that a held item is applied to: the companion's two interactions, the circus
// cannon, the fan, and the pipes puzzle's bare pipe and rusty plate (PipesProps.h). Each offers the
// operations that its accepted items call; what the operations do, and how each target asks the held item,
// comes with the target's own puzzle.

#include <memory>

#include "game/interaction/DisposeInteraction.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/puzzles/PipesProps.h"

namespace MainGame::Interaction {

// The companion before her cure: healed with a healing bandage, given a wreath.
class YsoldeBeforeCureInteraction final : public DisposeInteraction {
public:
    HUSH_CLONABLE(YsoldeBeforeCureInteraction)
    static void Describe(engine::Fields<YsoldeBeforeCureInteraction>& f) { f.Base<DisposeInteraction>(); }
    YsoldeBeforeCureInteraction() = default;
    YsoldeBeforeCureInteraction(const YsoldeBeforeCureInteraction& other) : DisposeInteraction(other) {}

    void Heal() {}
    void AddGift() {}
};

// The companion's investigation: the symbols book, the symbols photo, a wreath.
class YsoldeInvestigationInteraction final : public EnvironmentInteraction {
public:
    HUSH_CLONABLE(YsoldeInvestigationInteraction)
    static void Describe(engine::Fields<YsoldeInvestigationInteraction>& f) {
        f.Base<EnvironmentInteraction>();
    }
    YsoldeInvestigationInteraction() = default;
    YsoldeInvestigationInteraction(const YsoldeInvestigationInteraction& other)
        : EnvironmentInteraction(other) {}

    void AddBook(Character::Player& /*actor*/) {}
    void AddPhoto(Character::Player& /*actor*/) {}
    void AddGift() {}
};

// Loaded with gunpowder and a ball.
class CircusCannon final : public DisposeInteraction {
public:
    HUSH_CLONABLE(CircusCannon)
    static void Describe(engine::Fields<CircusCannon>& f) { f.Base<DisposeInteraction>(); }
    CircusCannon() = default;
    CircusCannon(const CircusCannon& other) : DisposeInteraction(other) {}

    void AddGunpowder(Character::Player& /*actor*/) {}
    void AddBall(Character::Player& /*actor*/) {}
};

// Stopped with a steel cable.
class Fan final : public DisposeInteraction {
public:
    HUSH_CLONABLE(Fan)
    static void Describe(engine::Fields<Fan>& f) { f.Base<DisposeInteraction>(); }
    Fan() = default;
    Fan(const Fan& other) : DisposeInteraction(other) {}

    void Stop() {}
};

}  // namespace MainGame::Interaction
