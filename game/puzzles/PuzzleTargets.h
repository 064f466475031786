#pragma once
// The other puzzle targets that a held item is applied to: the companion's two interactions, the circus
// cannon, the fan, the valves and the boombox. Each offers the operations that its accepted items call;
// what the operations do, and how each target asks the held item, comes with the target's own puzzle.

#include <memory>

#include "game/interaction/DisposeInteraction.h"
#include "game/interaction/EnvironmentInteraction.h"

namespace MainGame::Puzzles {
struct TapeConfig;
}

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

// The pipe without its valve wheel.
class PipeNoValve final : public DisposeInteraction {
public:
    HUSH_CLONABLE(PipeNoValve)
    static void Describe(engine::Fields<PipeNoValve>& f) { f.Base<DisposeInteraction>(); }
    PipeNoValve() = default;
    PipeNoValve(const PipeNoValve& other) : DisposeInteraction(other) {}

    void AddValve(Character::Player& /*actor*/) {}
};

// The rusty plate, cleaned with rust remover.
class PlateValves final : public DisposeInteraction {
public:
    HUSH_CLONABLE(PlateValves)
    static void Describe(engine::Fields<PlateValves>& f) { f.Base<DisposeInteraction>(); }
    PlateValves() = default;
    PlateValves(const PlateValves& other) : DisposeInteraction(other) {}

    void Cleaning() {}
};

// Plays the tapes put into it.
class BoomboxInteraction final : public EnvironmentInteraction {
public:
    HUSH_CLONABLE(BoomboxInteraction)
    static void Describe(engine::Fields<BoomboxInteraction>& f) { f.Base<EnvironmentInteraction>(); }
    BoomboxInteraction() = default;
    BoomboxInteraction(const BoomboxInteraction& other) : EnvironmentInteraction(other) {}

    void AddTape(std::shared_ptr<const Puzzles::TapeConfig> /*tape*/, Character::Player& /*actor*/) {}
};

}  // namespace MainGame::Interaction
