// The antagonist facade's voice reactions: the line of a state change, of a heard sound and of a step.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VoiceRig.h"
#include "engine/audio/AudioClip.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/AntagonistEarsSensor.h"
#include "game/antagonist/HearableSound.h"

namespace facade_test {

using MainGame::AntagonistBrain::Antagonist;
using MainGame::AntagonistBrain::AntagonistEarsSensor;
using MainGame::AntagonistBrain::States::StunState;
using voice_test::EnemyState;
using voice_test::EnemyStunType;
using voice_test::VoiceRig;
using Lines = std::vector<std::string>;

// The real stun state; "SoundsLong" keeps the routine quiet for 10 s.
struct FacadeRig {
    FacadeRig() {
        // The rig has no voice until this call, and the antagonist below is given rig.sound, so it
        // has to come first.
        rig.MakeSound();
        ears = std::make_shared<AntagonistEarsSensor>(rig.player, *rig.body, rig.stats, rig.checkVolume);
        // The bindings are a component of an object in the scene, which owns them. The empty
        // deleter lets the facade hold a shared pointer without ever deleting them.
        antagonist = std::make_shared<Antagonist>(
            std::shared_ptr<MainGame::AntagonistBrain::AntagonistBindings>(rig.bindings, [](auto*) {}), ears,
            rig.machine, rig.sound);
    }
    ~FacadeRig() {
        // The facade goes before the ears whose sounds it reacts to. The rig is declared first and
        // so destroyed last, and its destructor disposes the voice and the machine.
        antagonist->Dispose();
        ears->Dispose();
    }

    VoiceRig rig{true, "SoundsLong"};
    std::shared_ptr<AntagonistEarsSensor> ears;
    std::shared_ptr<Antagonist> antagonist;
};

TEST(AntagonistFacade, AStateChangeSaysTheLineOfTheStateAndAStunTheLineOfItsKind) {
    struct Case {
        const char* what;
        std::function<void(Antagonist&)> enter;
        Lines heard;
    };
    // An empty list means that the change of state must stay silent, which is checked just as
    // strictly as a spoken line.
    const Case cases[] = {
        {"catch",
         [](Antagonist& a) { a.MoveToState<MainGame::AntagonistBrain::States::CatchState>(); },
         {"Catch"}},
        {"brick",
         [](Antagonist& a) { a.MoveToState<StunState, EnemyStunType>(EnemyStunType::Brick); },
         {"Hit"}},
        {"sticky trap",
         [](Antagonist& a) { a.MoveToState<StunState, EnemyStunType>(EnemyStunType::StickyTrap); },
         {"Trap"}},
        {"sleeping spray",
         [](Antagonist& a) { a.MoveToState<StunState, EnemyStunType>(EnemyStunType::SleepingSpray); },
         {"Sleep"}},
        {"chase", [](Antagonist& a) { a.MoveToState<MainGame::AntagonistBrain::States::ChaseState>(); }, {}},
        {"disabled",
         [](Antagonist& a) { a.MoveToState<MainGame::AntagonistBrain::States::DisabledState>(); },
         {}},
        {"look around",
         [](Antagonist& a) { a.MoveToState<MainGame::AntagonistBrain::States::LookAroundState>(); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for each case, so the lines of one case cannot show up in the next.
        FacadeRig facade;
        c.enter(*facade.antagonist);
        // Read without stepping a frame: the line starts within the change of state.
        EXPECT_EQ(facade.rig.Lines(), c.heard);
    }
}

TEST(AntagonistFacade, EveryHeardSoundAsksForAReactionAndEveryStepPlaysAStep) {
    FacadeRig facade;
    VoiceRig& rig = facade.rig;
    // Three seconds after the voice was made, well inside the routine's 10 quiet seconds, so a
    // line found below comes from the heard sound.
    rig.StepUntil(3);
    facade.ears->OnHearSound.Invoke(MainGame::AntagonistBrain::HearableSound{5, {1, 0, 0}});
    EXPECT_EQ(rig.Lines(), Lines{"Reaction"});
    // The facade passes on this sound too, and it is the voice that turns it down, so the list
    // keeps its single entry.
    facade.ears->OnHearSound.Invoke(MainGame::AntagonistBrain::HearableSound{1, {}});
    EXPECT_EQ(rig.Lines(), Lines{"Reaction"}) << "the voice refuses the second one";

    engine::AudioSource& steps = rig.bindings->StepSource();
    steps.SetClip(engine::Content::LoadAsset<engine::AudioClip>("Audio/Hit"));
    rig.body->OnAntagonistStep.Invoke();
    rig.body->OnAntagonistStep.Invoke();
    int heard = 0;
    // Steps are one-shots on a source of their own. Lines() looks only at Play events of the voice
    // source and would not show them, so they are counted here by kind and source.
    for (const auto& event : rig.audio.Of(engine::AudioEvent::Kind::PlayOneShot))
        heard += event.source == &steps;
    EXPECT_EQ(heard, 2);
}

TEST(AntagonistFacade, DisposeEndsTheReactions) {
    FacadeRig facade;
    facade.rig.StepUntil(3);
    // Ends the listening, not the facade. The rig's destructor disposes it again, so a second call
    // has to be harmless.
    facade.antagonist->Dispose();
    // Before the disposal this would say "Catch" and the sound after it would bring "Reaction".
    // Both have to stay silent while the move itself still takes place.
    facade.antagonist->MoveToState<MainGame::AntagonistBrain::States::CatchState>();
    facade.ears->OnHearSound.Invoke(MainGame::AntagonistBrain::HearableSound{5, {}});
    EXPECT_TRUE(facade.rig.Lines().empty());
    EXPECT_EQ(facade.antagonist->EnemyState(), EnemyState::CatchPlayer)
        << "the facade still moves the machine";
}

}  // namespace facade_test
