#pragma once
// The death road's rig for the antagonist's tests: the senses world (a player, the antagonist) with a
// state machine of stand-in states behind the antagonist's facade, and the death services over them.

#include <memory>

#include "game/antagonist/Antagonist.h"
#include "game/antagonist/SensesRig.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "support/DeathParts.h"

namespace death_test {

// Any state: the death road only reads which one is current.
class StandInState final : public MainGame::AntagonistBrain::States::IAntagonistState,
                           public MainGame::AntagonistBrain::States::IEnterAntagonistState<>,
                           public MainGame::AntagonistBrain::States::IEnterAntagonistState<
                               MainGame::AntagonistBrain::States::EnemyStunType> {
public:
    void Init() override {}
    void Init(MainGame::AntagonistBrain::States::EnemyStunType) override {}
    void Update() override {}
    void Dispose() override {}
};

struct DeathRig {
    DeathRig() {
        using namespace MainGame::AntagonistBrain;
        using States::AntagonistStateMachine;
        auto standIn = [](AntagonistStateMachine&) { return std::make_shared<StandInState>(); };
        machine = std::make_shared<AntagonistStateMachine>(
            *rig.parts.body,
            AntagonistStateMachine::Factories{standIn, standIn, standIn, standIn, standIn, standIn, standIn});
        machine->Initialize();
        antagonist = std::make_shared<Antagonist>(
            std::shared_ptr<AntagonistBindings>(rig.parts.antagonist, [](auto*) {}), machine);
        death = std::make_unique<hush_test::DeathParts>(rig.Scene(), rig.parts.player, rig.game.state,
                                                        antagonist);
    }
    ~DeathRig() {
        death.reset();
        machine->Dispose();
    }
    DeathRig(const DeathRig&) = delete;
    DeathRig& operator=(const DeathRig&) = delete;

    [[nodiscard]] MainGame::AntagonistBrain::States::EnemyState State() const {
        return machine->CurrentStateType();
    }

    hush_test::SensesRig rig;
    std::shared_ptr<MainGame::AntagonistBrain::States::AntagonistStateMachine> machine;
    std::shared_ptr<MainGame::AntagonistBrain::Antagonist> antagonist;
    std::unique_ptr<hush_test::DeathParts> death;
};

}  // namespace death_test
