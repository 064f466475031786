// The electric traps the antagonist leaves behind: where and when they are laid, the push-out of the oldest,
// and the shock with everything that ends it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TrapParts.h"

namespace obstacles_test {
namespace {

using MainGame::DeathType;
using MainGame::AntagonistBrain::States::EnemyState;
using MainGame::Traps::ElectricTrap;

// The rig does not tick the activator, so time has to pass through Run for traps to be laid or a
// shock to end. Each test starts with the activator on and the antagonist walking to a point at z
// 5, where a first trap appears within 1.2 s.
class ElectricTrapActivator : public ::testing::Test {
protected:
    ElectricTrapActivator() {
        traps.activator->SetIsActive(true);
        rig.Enter(EnemyState::MoveToPoint);
        rig.body->SetPosition({0, 0, 5});
    }

    // Frames of the rig with the activator ticked after each, as the scene's tick does.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame; a quotient just short of a whole number would
        // otherwise lose one to truncation.
        const int frames = static_cast<int>(seconds / voice_test::VoiceRig::kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            rig.Step();
            traps.activator->Tick();
        }
    }
    [[nodiscard]] std::size_t Count() const { return traps.activator->Traps().size(); }
    [[nodiscard]] bool Trapped() { return rig.playerBody->Movement()->SpeedModel().IsTrap(); }
    // All three signs have to hold together; the repel is off for as long as the shock lasts.
    [[nodiscard]] bool Shocked() {
        return Trapped() && !traps.repel->IsActive() && traps.visual->IsVignettePulsing();
    }
    // Stricter than the negation of Shocked: the camera's drunkenness must be at 0 with no fade
    // running, which holds after a shock is cut short but not right after one runs out.
    void ExpectGivenBack() {
        EXPECT_FALSE(Trapped());
        EXPECT_TRUE(traps.repel->IsActive());
        EXPECT_FALSE(traps.visual->IsVignettePulsing());
        EXPECT_FLOAT_EQ(rig.shake->Drunk(), 0);
        EXPECT_FALSE(rig.shake->IsDrunkFading());
        EXPECT_FALSE(traps.activator->IsShocking());
    }
    // Index 0 is the oldest trap. The reference dies with the trap, so tests that outlive it keep
    // an engine::Ref instead.
    ElectricTrap& Trap(std::size_t index) { return *traps.activator->Traps().at(index); }

    voice_test::VoiceRig rig;
    TrapParts traps{rig};
};

TEST_F(ElectricTrapActivator, AreLaidOnlyWhileTheAntagonistWalksToAPointOrChases) {
    struct Case {
        EnemyState state;
        bool active;
        // One at most, even after 3 s: he stands still, and a second trap would be too near the
        // first.
        std::size_t laid;
    };
    const Case cases[] = {
        {EnemyState::MoveToPoint, true, 1}, {EnemyState::Chase, true, 1},
        {EnemyState::LookAround, true, 0},  {EnemyState::Stun, true, 0},
        {EnemyState::Disabled, true, 0},    {EnemyState::Linking, true, 0},
        {EnemyState::CatchPlayer, true, 0}, {EnemyState::MoveToPoint, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.state)) + (c.active ? "" : " while off"));
        // A trap left by the case before would be counted in this one and fail the cases that
        // expect none.
        traps.activator->DestroyAllTraps();
        traps.activator->SetIsActive(c.active);
        rig.Enter(c.state);
        Run(3);
        EXPECT_EQ(Count(), c.laid);
    }
}

TEST_F(ElectricTrapActivator, KeepTheirDistanceAndPushTheOldestOutWhichStopsAtOnceAndGoesTwoSecondsLater) {
    Run(1.2);
    ASSERT_EQ(Count(), 1u);
    EXPECT_TRUE(Trap(0).IsActive());
    EXPECT_FLOAT_EQ(Trap(0).transform().position().z, 5);

    rig.body->SetPosition({0, 0, 7.5f});  // 2.5 m from the first: too near however long it waits
    Run(3);
    EXPECT_EQ(Count(), 1u);

    rig.body->SetPosition({0, 0, 8.5f});
    // Now 3.5 m from the first. The wait already ran out while he stood too near, so a tenth of a
    // second is enough.
    Run(0.1);
    ASSERT_EQ(Count(), 2u);
    // Turns false once the trap is destroyed, which the list can't show because a trap pushed out
    // leaves it earlier.
    engine::Ref<ElectricTrap> oldest(&Trap(0));

    rig.body->SetPosition({0, 0, -5});
    Run(1.2);  // the third of at most two
    ASSERT_EQ(Count(), 2u);
    EXPECT_FLOAT_EQ(Trap(1).transform().position().z, -5);
    ASSERT_TRUE(oldest);
    EXPECT_FALSE(oldest->IsActive());
    // Still there after 1.8 s and gone after 2.1 s, which brackets the two seconds; the push-out
    // itself fell near the end of the run before.
    Run(1.8);
    EXPECT_TRUE(oldest);
    Run(0.3);
    EXPECT_FALSE(oldest);
}

TEST_F(ElectricTrapActivator, AShockSlowsTheDifficultysTimeThenGivesEverythingBackAndTheTrapGoes) {
    Run(1.2);
    ASSERT_EQ(Count(), 1u);
    // Keeps new traps from being laid, so Count speaks of this one alone. A shock still starts and
    // runs out with the activator off.
    traps.activator->SetIsActive(false);
    engine::Ref<ElectricTrap> trap(&Trap(0));
    trap->Touch(*rig.playerBody);
    EXPECT_TRUE(Shocked());
    EXPECT_FALSE(trap->IsActive());
    EXPECT_TRUE(rig.shake->IsDrunkFading());
    trap->Touch(*rig.playerBody);  // once only
    // Checked at 1.9 s and again at 2.1 s, on either side of a shock of 2 s.
    Run(1.9);
    EXPECT_TRUE(Shocked());
    EXPECT_FLOAT_EQ(rig.shake->Drunk(), 1);
    Run(0.2);
    EXPECT_FALSE(Trapped());
    EXPECT_TRUE(traps.repel->IsActive());
    EXPECT_FALSE(traps.visual->IsVignettePulsing());
    EXPECT_TRUE(rig.shake->IsDrunkFading());  // back to 0 over 2.5 s
    EXPECT_EQ(Count(), 0u);
    EXPECT_FALSE(trap);
    Run(2.6);
    EXPECT_FLOAT_EQ(rig.shake->Drunk(), 0);
}

TEST_F(ElectricTrapActivator, ADeathOrRemovingAllTrapsEndsAShockAtOnce) {
    for (const bool death : {true, false}) {
        SCOPED_TRACE(death ? "death" : "all traps removed");
        // Needed on the second pass, as the death of the first leaves its trap behind.
        traps.activator->DestroyAllTraps();
        traps.activator->SetIsActive(true);
        Run(1.2);
        ASSERT_EQ(Count(), 1u);
        traps.activator->SetIsActive(false);
        engine::Ref<ElectricTrap> trap(&Trap(0));
        trap->Touch(*rig.playerBody);
        Run(0.5);
        ASSERT_TRUE(Shocked());
        if (death) {
            traps.death->kill->OnDeath.Invoke(DeathType::Steam);
        } else {
            traps.activator->DestroyAllTraps();
        }
        ExpectGivenBack();
        // Runs past the moment the shock would have ended by itself, so a leftover timer would
        // show here.
        Run(3);
        ExpectGivenBack();
        // A death leaves the traps where they are; removing them removes them.
        EXPECT_EQ(Count(), death ? 1u : 0u);
        EXPECT_EQ(static_cast<bool>(trap), death);
    }
}

TEST_F(ElectricTrapActivator, ASecondTouchStartsAFreshShockAndTheFirstTrapStaysListedSwitchedOff) {
    Run(1.2);
    rig.body->SetPosition({0, 0, -5});
    Run(1.2);
    ASSERT_EQ(Count(), 2u);
    engine::Ref<ElectricTrap> first(&Trap(0));
    engine::Ref<ElectricTrap> second(&Trap(1));
    traps.activator->SetIsActive(false);
    first->Touch(*rig.playerBody);
    Run(1);
    second->Touch(*rig.playerBody);
    Run(1.5);  // the first shock's end would have come by now
    EXPECT_TRUE(Shocked());
    // 2.1 s after the second touch, so the shock's time is counted from that touch and not from
    // the first.
    Run(0.6);
    EXPECT_FALSE(Trapped());
    EXPECT_FALSE(second);
    // A trap goes when its own shock runs out. The second touch replaced the first shock before
    // that, so this trap was switched off but never removed.
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsActive());
    ASSERT_EQ(Count(), 1u);
    EXPECT_EQ(&Trap(0), first.Get());
}

}  // namespace
}  // namespace obstacles_test
