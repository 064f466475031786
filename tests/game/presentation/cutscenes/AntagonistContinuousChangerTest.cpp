// The antagonist switched off for continuous interactions that forbid it and back on afterwards, over
// CatchWorld's antagonist on a floor with a baked mesh: its real disabled state and journalling stand-ins
// for the look-around and stun states.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CatchWorld.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/antagonist/states/StunState.h"
#include "game/game_state/ContiniousPermissions.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/cutscenes/Travel.h"
#include "game/presentation/cutscenes/AntagonistContinuousChanger.h"

namespace continuous_changer_test {

using MainGame::AntagonistBrain::States::AntagonistStateMachine;
using MainGame::AntagonistBrain::States::DisabledState;
using MainGame::AntagonistBrain::States::EnemyState;
using MainGame::AntagonistBrain::States::EnemyStunType;
using MainGame::AntagonistBrain::States::LookAroundState;
using MainGame::AntagonistBrain::States::StunState;

// Stands in for the look-around or the stun: writes how it was entered.
class JournalState final : public MainGame::AntagonistBrain::States::IAntagonistState,
                           public MainGame::AntagonistBrain::States::IEnterAntagonistState<>,
                           public MainGame::AntagonistBrain::States::IEnterAntagonistState<EnemyStunType> {
public:
    // Keeps a reference to the journal, so the journal has to outlive the state.
    JournalState(std::string name, std::vector<std::string>& journal)
        : _name(std::move(name)), _journal(journal) {}
    void Init() override { _journal.push_back("enter " + _name); }
    // The two Init forms write different words, so the journal tells a fresh stun with its type
    // ("stun Brick") from a plain return to the state ("enter Stun").
    void Init(EnemyStunType type) override { _journal.push_back("stun " + std::string(EnumName(type))); }
    void Update() override {}
    void Dispose() override {}

private:
    std::string _name;
    std::vector<std::string>& _journal;
};

struct Interaction final : MainGame::IPermissive {
    explicit Interaction(bool antagonistEnabled) { permissions->SetIsAntagonistEnabled(antagonistEnabled); }
    // Built before the constructor's body uses it, and shared with whoever asks, so a later change
    // to it is seen through the same object.
    std::shared_ptr<MainGame::ContiniousPermissions> permissions =
        std::make_shared<MainGame::ContiniousPermissions>();
    std::shared_ptr<MainGame::ContiniousPermissions> Permessions() override { return permissions; }
};

class ChangerRig : public catch_test::CatchWorld {
public:
    ChangerRig() {
        engine::GameObject& floor = Scene().CreateGameObject("Floor");
        // The box is 1 high and its centre lies at -0.5, so the walkable top is at height 0.
        floor.transform().SetPosition({0, -0.5f, 0});
        // The collider is added and sized while the floor is off, and the floor is switched on
        // before the bake that has to find it.
        floor.SetActive(false);
        floor.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
        floor.SetActive(true);
        engine::NavMesh::Bake(Scene());

        auto& body = bindings->Body();
        AntagonistStateMachine::Factories factories;
        // Just three states get a factory, those the tests enter. The disabled one is the real
        // state and writes nothing to the journal.
        factories.lookAround = [this](AntagonistStateMachine&) {
            return std::make_shared<JournalState>("LookAround", journal);
        };
        factories.stun = [this](AntagonistStateMachine&) {
            return std::make_shared<JournalState>("Stun", journal);
        };
        factories.disabled = [this, &body](AntagonistStateMachine&) {
            return std::make_shared<DisabledState>(body, *agentAnimator);
        };
        machine = std::make_shared<AntagonistStateMachine>(body, std::move(factories));
        // After this the antagonist is in the disabled state, which the "already off" case uses as
        // it stands.
        machine->Initialize();
        // The empty deleter keeps this shared pointer from destroying the bindings, which it
        // merely borrows.
        antagonist = std::make_shared<MainGame::AntagonistBrain::Antagonist>(
            std::shared_ptr<MainGame::AntagonistBrain::AntagonistBindings>(bindings, [](auto*) {}), machine);
        changer = std::make_shared<MainGame::Presentation::AntagonistContinuousChanger>(antagonist,
                                                                                        continuous, travel);
    }
    ~ChangerRig() {
        // The changer goes first, so it no longer listens when the machine that carries out its
        // moves is disposed.
        changer->Dispose();
        machine->Dispose();
    }
    // The factories capture this, so a copy would leave them pointing at the first rig.
    ChangerRig(const ChangerRig&) = delete;
    ChangerRig& operator=(const ChangerRig&) = delete;

    std::vector<std::string> journal;
    std::shared_ptr<AntagonistStateMachine> machine;
    std::shared_ptr<MainGame::AntagonistBrain::Antagonist> antagonist;
    std::shared_ptr<MainGame::ContinuousControl> continuous = std::make_shared<MainGame::ContinuousControl>();
    std::shared_ptr<MainGame::Travel> travel = std::make_shared<MainGame::Travel>();
    std::shared_ptr<MainGame::Presentation::AntagonistContinuousChanger> changer;
};

TEST(AntagonistContinuousChanger, AForbiddingInteractionSwitchesTheAntagonistOffAndBackAsItWas) {
    enum class From { LookAround, Stun, Off };
    struct Case {
        const char* name;
        From from;
        bool forbidAtStart;
        bool forbidLater;  // the permissions change to forbid during the interaction
        bool travel;       // a travel begins during the interaction
        bool chain;        // a second forbidding interaction replaces the first
        // The state is checked twice: once while the interaction is still running and once after
        // its end.
        EnemyState during;
        EnemyState after;
        const char* last;  // the journal's last line afterwards
    };
    // A stun is resumed by the plain entry, so its last line is "enter Stun". With a travel in
    // between nothing is resumed and the original "stun Brick" stays last. The case that starts
    // off never writes a line, hence the empty string.
    const Case cases[] = {
        {"from the look-around", From::LookAround, true, false, false, false, EnemyState::Disabled,
         EnemyState::LookAround, "enter LookAround"},
        {"while stunned", From::Stun, true, false, false, false, EnemyState::Disabled, EnemyState::Stun,
         "enter Stun"},
        {"while stunned, then a travel", From::Stun, true, false, true, false, EnemyState::Disabled,
         EnemyState::Disabled, "stun Brick"},
        {"already off", From::Off, true, false, false, false, EnemyState::Disabled, EnemyState::Disabled, ""},
        {"allowing", From::LookAround, false, false, false, false, EnemyState::LookAround,
         EnemyState::LookAround, "enter LookAround"},
        {"allowing, then forbidding", From::LookAround, false, true, false, false, EnemyState::Disabled,
         EnemyState::LookAround, "enter LookAround"},
        {"a chain of two", From::Stun, true, false, false, true, EnemyState::Disabled, EnemyState::Stun,
         "enter Stun"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChangerRig rig;
        if (c.from == From::LookAround) rig.antagonist->MoveToState<LookAroundState>();
        if (c.from == From::Stun) rig.antagonist->MoveToState<StunState>(EnemyStunType::Brick);
        // Checks the starting point before any event, so a wrong start is not taken for the
        // changer's doing.
        ASSERT_EQ(rig.antagonist->Enabled(), c.from != From::Off);
        const std::size_t entries = rig.journal.size();

        Interaction first(!c.forbidAtStart);
        rig.continuous->OnContiniousStart.Invoke(first);
        if (c.forbidLater) {
            first.permissions->SetIsAntagonistEnabled(false);
            // Changing the permission alone is not announced here; the changer hears of it through
            // this event.
            rig.continuous->OnContiniousChanged.Invoke(first);
        }
        Interaction second(false);
        // The second start comes without an end for the first, when the antagonist is already off.
        // The one end below must still lead back to the stun from before the chain, not to the
        // disabled state the second one met.
        if (c.chain) rig.continuous->OnContiniousStart.Invoke(second);
        // Comes before the end of the interaction, and from then on that end must not bring the
        // antagonist back.
        if (c.travel) rig.travel->OnTravel.Invoke();
        EXPECT_EQ(rig.antagonist->EnemyState(), c.during);
        rig.continuous->OnContiniousEnd.Invoke();

        EXPECT_EQ(rig.antagonist->EnemyState(), c.after);
        EXPECT_EQ(rig.antagonist->Enabled(), c.after != EnemyState::Disabled);
        EXPECT_EQ(rig.journal.empty() ? "" : rig.journal.back(), std::string(c.last));
        // Holds for the plain "allowing" case alone. There the final state would look right even
        // after a needless switch off and on, so the number of journal lines is compared as well.
        if (c.during == c.after && c.after != EnemyState::Disabled) {
            EXPECT_EQ(rig.journal.size(), entries) << "nothing moved";
        }
    }
}

TEST(AntagonistContinuousChanger, ATravelSwitchesTheAntagonistOffForTheRestOfTheSceneUntilDisposed) {
    ChangerRig rig;
    rig.antagonist->MoveToState<LookAroundState>();
    // No interaction is running here, so the travel by itself is enough to switch the antagonist
    // off.
    rig.travel->OnTravel.Invoke();
    EXPECT_EQ(rig.antagonist->EnemyState(), EnemyState::Disabled);
    Interaction later(false);
    // A full start and end follow the travel, because the end is the moment at which the
    // antagonist would otherwise be switched on again.
    rig.continuous->OnContiniousStart.Invoke(later);
    rig.continuous->OnContiniousEnd.Invoke();
    EXPECT_EQ(rig.antagonist->EnemyState(), EnemyState::Disabled) << "not switched on after a travel";

    // Disposed by hand to look at the events while they still exist: all four must have lost their
    // listener. The rig's destructor disposes it a second time.
    rig.changer->Dispose();
    EXPECT_TRUE(rig.continuous->OnContiniousStart.Empty() && rig.continuous->OnContiniousChanged.Empty() &&
                rig.continuous->OnContiniousEnd.Empty() && rig.travel->OnTravel.Empty());
}

}  // namespace continuous_changer_test
