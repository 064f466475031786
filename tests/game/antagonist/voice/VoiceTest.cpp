// The antagonist's voice: when the routine speaks and what, the guarded lines (noise reactions, the lost
// player) and the subtitles.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "VoiceRig.h"
#include "game/antagonist/voice/PlayerLostTreehouse.h"
#include "game/game_state/data/PhraseData.h"

namespace voice_test {

using Lines = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

// Each time is bracketed 0.1 s before and after. The delay here is 4 s and the patrol line lasts 2
// s, so the first line comes at 4 s and the second at 4 + 4 + 2 = 10 s. The delay therefore counts
// from the end of a line, not from its start.
TEST(AntagonistVoice, TheFirstLineComesAfterTheDelayAndEachNextOneAfterADelayPlusTheLastLine) {
    VoiceRig rig;
    rig.MakeSound();
    rig.StepUntil(3.9);
    EXPECT_THAT(rig.Lines(), IsEmpty());
    rig.StepUntil(4.1);
    EXPECT_THAT(rig.Lines(), ElementsAre("Patrol"));
    // Both values are points in time, so their difference is the whole gap between two line
    // starts: 6 s.
    EXPECT_NEAR(rig.sound->NextDelay() - rig.sound->LastTime(), 4 + 2, 0.06) << "the delay plus the 2 s line";
    rig.StepUntil(9.9);
    EXPECT_EQ(rig.Lines().size(), 1u);
    rig.StepUntil(10.1);
    EXPECT_THAT(rig.Lines(), ElementsAre("Patrol", "Patrol"));
}

// Linking counts as patrolling here. The expected list is the full record of what was heard, so an
// empty list also proves that no line of another kind took the place of the missing one.
TEST(AntagonistVoice, TheRoutineSpeaksByTheStateAndNotWhileDisabledOrStunned) {
    struct Case {
        EnemyState state;
        Vector3 player;
        Lines heard;
    };
    const Case cases[] = {
        {EnemyState::LookAround, VoiceRig::OnMesh, {"Patrol"}},
        {EnemyState::MoveToPoint, VoiceRig::OnMesh, {"Patrol"}},
        {EnemyState::Linking, VoiceRig::OnMesh, {"Patrol"}},
        {EnemyState::Chase, VoiceRig::OnMesh, {"Chase"}},
        {EnemyState::Disabled, VoiceRig::OnMesh, {}},
        {EnemyState::Stun, VoiceRig::OnMesh, {}},
        // The mute zone quiets patrol lines only.
        {EnemyState::LookAround, VoiceRig::InMuteZone, {}},
        {EnemyState::Chase, VoiceRig::InMuteZone, {"Chase"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumNameOf(c.state) << " at x " << c.player.x);
        VoiceRig rig;
        rig.PlacePlayer(c.player);
        // Player and state are set before the sound is made, so the first turn at 4 s already sees
        // them; each case has its own rig and starts again at time zero.
        rig.Enter(c.state);
        rig.MakeSound();
        rig.StepUntil(4.1);
        EXPECT_EQ(rig.Lines(), c.heard);
    }
}

// A silent turn does not end the routine. It comes round at 4 s and 8 s and says nothing, so the
// next turn is at 12 s.
TEST(AntagonistVoice, WhileSilencedTheRoutineKeepsWaitingAndSpeaksAgainOnItsNextTurn) {
    VoiceRig rig;
    rig.Enter(EnemyState::Disabled);
    rig.MakeSound();
    rig.StepUntil(10);
    EXPECT_THAT(rig.Lines(), IsEmpty());
    // Leaving Disabled at 10 s triggers no line by itself and does not restart the wait; the turn
    // already due at 12 s is the first to speak.
    rig.Enter(EnemyState::LookAround);
    rig.StepUntil(11.9);
    EXPECT_THAT(rig.Lines(), IsEmpty());
    rig.StepUntil(12.1);
    EXPECT_THAT(rig.Lines(), ElementsAre("Patrol")) << "every 4 s, no line spoken to wait for";
}

// The list is picked when a line is spoken, so a switch between two turns affects the next line
// only. The setter writes through to the shared sounds data, which is why the flag is read back
// from there.
TEST(AntagonistVoice, TheAlternativeListsSpeakWhileSet) {
    VoiceRig rig;
    auto& sound = rig.MakeSound();
    sound.SetAlternativeSounds(true);
    EXPECT_TRUE(rig.soundsData->AlternativeAntagonistSounds);
    rig.StepUntil(4.1);
    sound.SetAlternativeSounds(false);
    rig.StepUntil(10.1);
    EXPECT_THAT(rig.Lines(), ElementsAre("AltPatrol", "Patrol"));
}

// A catch line drops the pending turn and starts a fresh wait from the moment of the catch: 3 + 4
// = 7 s. Counting the 3 s clip as well would give 10 s, so the last clip length has to be 0 after
// a catch.
TEST(AntagonistVoice, ACatchLineRestartsTheRoutineWithNoLineToWaitFor) {
    VoiceRig rig;
    auto& sound = rig.MakeSound();
    rig.StepUntil(3);
    sound.CatchSound();
    EXPECT_THAT(rig.Lines(), ElementsAre("Catch"));
    EXPECT_FLOAT_EQ(sound.LastClipLength(), 0);
    rig.StepUntil(6.9);
    EXPECT_EQ(rig.Lines().size(), 1u) << "the old routine's turn at 4 s is gone";
    rig.StepUntil(7.1);
    EXPECT_THAT(rig.Lines(), ElementsAre("Catch", "Patrol")) << "4 s after the catch, though its line is 3 s";
}

// No step runs between the three calls, so each line starts while the one before has only just
// begun. These lines skip the guard that holds back noise reactions and lost lines.
TEST(AntagonistVoice, StunLinesPlayAtOnce) {
    VoiceRig rig;
    auto& sound = rig.MakeSound();
    sound.PlayHitPhrase();
    sound.PlayTrapPhrase();
    sound.PlaySleepPhrase();
    EXPECT_THAT(rig.Lines(), ElementsAre("Hit", "Trap", "Sleep"));
}

// Noise reactions need a gap between the routine's lines wider than their 2 s margin: "SoundsLong" speaks
// every 10 s.
TEST(AntagonistVoice, ANoiseGetsAReactionOnlyWhenNothingElseSpeaksAroundIt) {
    struct Case {
        const char* what;
        double at;
        std::function<void(VoiceRig&)> prepare;
        bool reacts;
    };
    // The routine's first turn is at 10 s. At 3 s there are 7 s to spare, while at 8.1 s only 1.9
    // s remain, which is inside the 2 s margin. The other refusals also use 3 s, so timing cannot
    // be what refuses them.
    const Case cases[] = {
        {"between the routine's lines", 3, nullptr, true},
        {"2 s or less before the next routine line", 8.1, nullptr, false},
        {"during a chase", 3, [](VoiceRig& r) { r.chase->StartChase(); }, false},
        {"disabled", 3, [](VoiceRig& r) { r.Enter(EnemyState::Disabled); }, false},
        {"stunned", 3, [](VoiceRig& r) { r.Enter(EnemyState::Stun); }, false},
        {"the player in a mute zone", 3, [](VoiceRig& r) { r.PlacePlayer(VoiceRig::InMuteZone); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VoiceRig rig(false, "SoundsLong");
        auto& sound = rig.MakeSound();
        // The condition is set at time zero, after the sound exists, and holds up to the noise.
        // The routine itself has not spoken by then, so any line heard is the reaction.
        if (c.prepare) c.prepare(rig);
        rig.StepUntil(c.at);
        sound.SoundReaction();
        EXPECT_EQ(rig.Lines(), c.reacts ? Lines{"Reaction"} : Lines{});
    }
}

TEST(AntagonistVoice, AGuardedLineWaitsForTheLastLineAndItsMarginAndIsDroppedWhenRefused) {
    VoiceRig rig(false, "SoundsLong");
    auto& sound = rig.MakeSound();
    rig.StepUntil(3);
    sound.SoundReaction();  // 1 s long
    rig.StepUntil(5.9);
    sound.SoundReaction();  // within 1 + 2 s of it
    EXPECT_THAT(rig.Lines(), ElementsAre("Reaction"));
    rig.StepUntil(6.1);
    sound.SoundReaction();
    EXPECT_THAT(rig.Lines(), ElementsAre("Reaction", "Reaction"));
    // The patrol line still comes at its original 10 s. A restart by the second reaction would
    // have moved it to 16.1 s or later.
    rig.StepUntil(10.1);
    EXPECT_THAT(rig.Lines(), ElementsAre("Reaction", "Reaction", "Patrol")) << "no priority: no restart";
}

// A lost phrase of the scene whose condition a test sets.
class LostPhrase final : public engine::Behaviour, public MainGame::AntagonistBrain::IPlayerLostPhrase {
public:
    [[nodiscard]] const MainGame::Data::Phrases::PhraseData& Phrase() const override { return _phrase; }
    [[nodiscard]] bool CheckCondition() const override { return holds; }
    // False by default, so a scene phrase that is present but does not apply leaves the common
    // line to be used.
    bool holds = false;

private:
    MainGame::Data::Phrases::PhraseData _phrase{"Audio/Treehouse", "Subtitles/Scene"};
};

// Ending the chase is what triggers the line. The player starts off the mesh in every case, so
// each row changes one condition from a setup that would give the common "Lost" line.
TEST(AntagonistVoice, AChaseEndingOutOfReachGivesTheLostLineOfTheSceneElseTheCommonOne) {
    struct Case {
        const char* what;
        std::function<void(VoiceRig&, LostPhrase&)> prepare;
        Lines heard;
    };
    const Case cases[] = {
        {"the player off the mesh", nullptr, {"Lost"}},
        {"the scene's condition holds", [](VoiceRig&, LostPhrase& l) { l.holds = true; }, {"Treehouse"}},
        {"the scene's line gone",
         [](VoiceRig& r, LostPhrase& l) {
             // The condition is made true first, so only the destroyed object can explain the fall
             // back to the common line. The sound still holds the pointer it was given and must
             // notice that the phrase is gone.
             l.holds = true;
             engine::Destroy(&l.gameObject());
             r.Step();
         },
         {"Lost"}},
        {"the player on the mesh", [](VoiceRig& r, LostPhrase&) { r.PlacePlayer(VoiceRig::OnMesh); }, {}},
        {"the player killed", [](VoiceRig& r, LostPhrase&) { r.state->SetPlayerKilled(true); }, {}},
        {"disabled", [](VoiceRig& r, LostPhrase&) { r.Enter(EnemyState::Disabled); }, {}},
        {"stunned", [](VoiceRig& r, LostPhrase&) { r.Enter(EnemyState::Stun); }, {}},
        {"right after another line", [](VoiceRig& r, LostPhrase&) { r.sound->PlayHitPhrase(); }, {"Hit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VoiceRig rig;
        auto* lost = &rig.scenes.ActiveScene().CreateGameObject("Lost").AddComponent<LostPhrase>();
        rig.PlacePlayer(VoiceRig::OffMesh);
        rig.MakeSound({lost});
        // At 1 s the routine's first turn is still 3 s away, so its 2 s margin does not refuse the
        // lost line.
        rig.StepUntil(1);
        if (c.prepare) c.prepare(rig, *lost);
        rig.chase->StopChase();
        EXPECT_EQ(rig.Lines(), c.heard);
    }
}

// Unlike a catch line, a lost line counts its own length in the new wait: 3 + 4 + 2 = 9 s. The old
// turn at 4 s is dropped.
TEST(AntagonistVoice, ALostLineRestartsTheRoutine) {
    VoiceRig rig;
    rig.PlacePlayer(VoiceRig::OffMesh);
    rig.MakeSound();
    rig.StepUntil(3);
    rig.chase->StopChase();  // 2 s long
    rig.StepUntil(8.9);
    EXPECT_THAT(rig.Lines(), ElementsAre("Lost"));
    rig.StepUntil(9.1);
    EXPECT_THAT(rig.Lines(), ElementsAre("Lost", "Patrol")) << "4 s plus the lost line after it";
}

// The condition follows the player's position in both directions: false before the player arrives,
// true inside, and false again once the player is far away.
TEST(AntagonistVoice, TheTreehouseLineHoldsWhileThePlayerIsInsideItsTrigger) {
    VoiceRig rig;
    engine::GameObject& treehouse = engine::Content::Instantiate(*engine::Content::LoadTemplate("Treehouse"));
    treehouse.transform().SetPosition(VoiceRig::OffMesh);
    auto& lost = *treehouse.GetComponent<MainGame::AntagonistBrain::PlayerLostTreehouse>();
    EXPECT_FALSE(lost.CheckCondition());

    rig.PlacePlayer(VoiceRig::OffMesh);
    EXPECT_TRUE(lost.CheckCondition());
    EXPECT_EQ(lost.Phrase().Clip(), "Audio/Treehouse");
    rig.PlacePlayer({100, 0, 30});
    EXPECT_FALSE(lost.CheckCondition());
    // With both references cleared the component must still answer: the condition is false and
    // Phrase() can still be called.
    lost.Set(nullptr, nullptr);
    EXPECT_FALSE(lost.CheckCondition());
    EXPECT_EQ(lost.Phrase().Clip(), "");
}

// The conditions decide the subtitle only and never hold back the line itself. A hit line is used
// because it plays at once, with no turn or guard to wait for.
TEST(AntagonistVoice, SubtitlesOnlyNearTheCameraAndNeverOverADialogOrARadioCall) {
    struct Case {
        const char* what;
        std::function<void(VoiceRig&)> prepare;
        bool shown;
    };
    const Case cases[] = {
        {"within the distance", nullptr, true},
        {"beyond it",
         [](VoiceRig& r) {
             r.PlaceCamera({0, 1.6f, 20});
         },
         false},
        {"a dialog subtitle up", [](VoiceRig& r) { r.subtitles->dialogue = true; }, false},
        {"a radio call", [](VoiceRig& r) { r.radio->calling = true; }, false},
        {"a dialogue", [](VoiceRig& r) { r.dialogues->playing = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VoiceRig rig;
        auto& sound = rig.MakeSound();
        if (c.prepare) c.prepare(rig);
        sound.PlayHitPhrase();
        EXPECT_THAT(rig.Lines(), ElementsAre("Hit")) << "the line plays either way";
        // A fatal assertion, because the entry at index 0 is read below and would not exist if
        // nothing had been shown.
        ASSERT_EQ(rig.subtitles->shown.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(rig.subtitles->shown[0].message, "Subtitles/Hit");
            EXPECT_FLOAT_EQ(rig.subtitles->shown[0].time, 1);
        }
    }
}

// The failed load stops the subtitle too, so no text appears for a line nobody hears. The count
// proves that the one request logs exactly one error.
TEST(AntagonistVoice, ALineWhoseClipDoesNotLoadIsAnErrorAndSilent) {
    VoiceRig rig(false, "SoundsMissing");
    auto& sound = rig.MakeSound();
    sound.PlayHitPhrase();
    EXPECT_THAT(rig.Lines(), IsEmpty());
    EXPECT_THAT(rig.subtitles->shown, IsEmpty());
    EXPECT_EQ(rig.log.Count(engine::LogType::Error), 1u);
}

// With the player off the mesh, ending the chase would normally give a lost line, so silence here
// shows that Dispose also cuts the link to the chase. Waiting until 10 s passes the routine's
// first turn at 4 s.
TEST(AntagonistVoice, DisposeEndsTheRoutineAndTheLostLines) {
    VoiceRig rig;
    rig.PlacePlayer(VoiceRig::OffMesh);
    auto& sound = rig.MakeSound();
    sound.Dispose();
    rig.chase->StopChase();
    rig.StepUntil(10);
    EXPECT_THAT(rig.Lines(), IsEmpty());
    sound.CatchSound();  // a late catch line plays, but brings no routine back
    // A catch at 10 s would normally bring a patrol line at 14 s; waiting until 20 s shows that
    // none follows after Dispose.
    rig.StepUntil(20);
    EXPECT_THAT(rig.Lines(), ElementsAre("Catch"));
}

}  // namespace voice_test
