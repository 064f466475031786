// The proximity sound: its volume over the distance, and when the indicator plays it, over a real player
// and the senses antagonist whose states are stand-ins (the indicator only reads which one is current).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "SensesRig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/math/AnimationCurve.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/AntagonistContent.h"
#include "game/antagonist/KillPlayer.h"
#include "game/antagonist/RestorePlayer.h"
#include "game/antagonist/indicator/AntagonistIndicator.h"
#include "game/antagonist/indicator/AntagonistIndicatorsConfig.h"
#include "game/antagonist/indicator/AntagonistSoundIndicator.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/antagonist/states/StunState.h"
#include "game/game_state/cutscenes/Travel.h"
#include "support/DeathParts.h"

namespace indicator_test {

using engine::AnimationCurve;
using engine::CurveWrapMode;
using MainGame::AntagonistBrain::AntagonistIndicator;
using MainGame::AntagonistBrain::AntagonistIndicatorsConfig;
using MainGame::AntagonistBrain::AntagonistSoundIndicator;
using MainGame::AntagonistBrain::States::AntagonistStateMachine;

// The curve falls from 1 at 0 to 0 at 1, and the volume is read at the distance over the maximum.
// With a maximum of 20, a distance of 5 reads the curve at 0.25 and gives 0.75.
AntagonistIndicatorsConfig LinearConfig(float maxDistance, CurveWrapMode post) {
    AntagonistIndicatorsConfig config;
    AnimationCurve curve = AnimationCurve::Linear(0, 1, 1, 0);
    curve.SetPostWrapMode(post);
    config.SetVolumeCurve(curve);
    config.SetMaxDistance(maxDistance);
    return config;
}

// Past the maximum the curve is read beyond its last key, so the wrap mode decides. At 30 of 20
// the position is 1.5: Clamp holds the last value 0, PingPong mirrors it back to 0.5 and gives
// 0.5. Loop at 25 reads 1.25 as 0.25 and gives 0.75.
TEST(AntagonistIndicatorsConfig, TheVolumeFollowsTheCurveOverTheDistanceAndItsWrapModePastTheMaximum) {
    struct Case {
        CurveWrapMode post;
        float distance;
        float volume;
    };
    const Case cases[] = {
        {CurveWrapMode::Clamp, 0, 1},     {CurveWrapMode::Clamp, 5, 0.75f},
        {CurveWrapMode::Clamp, 20, 0},    {CurveWrapMode::Clamp, 30, 0},
        {CurveWrapMode::PingPong, 20, 0}, {CurveWrapMode::PingPong, 30, 0.5f},
        {CurveWrapMode::Loop, 25, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(c.post) << " at " << c.distance);
        EXPECT_NEAR(LinearConfig(20, c.post).GetVolume(c.distance), c.volume, 1e-4f);
    }
}

class IndicatorsContent : public ::testing::Test {
protected:
    IndicatorsContent() {
        // The component and asset types have to be registered before a test loads anything from
        // the root set next.
        MainGame::AntagonistBrain::RegisterAntagonistContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/content/indicator");
    }
    // The content cache is shared by the whole process, so it is emptied here to keep these assets
    // out of later tests.
    ~IndicatorsContent() override { engine::Content::ClearCache(); }
};

TEST_F(IndicatorsContent, TheAssetReadsItsCurveWithItsWrapMode) {
    const auto config = engine::Content::LoadAsset<AntagonistIndicatorsConfig>("Indicators");
    EXPECT_FLOAT_EQ(config->MaxDistance(), 20);
    EXPECT_EQ(config->VolumeCurve().postWrapMode(), CurveWrapMode::PingPong);
    EXPECT_NEAR(config->GetVolume(20), 0, 1e-4f);
    EXPECT_NEAR(config->GetVolume(30), 0.5f, 1e-4f);  // mirrored back past the maximum
}

TEST_F(IndicatorsContent, AMaximumDistanceOfZeroOrLessIsRefusedNamingTheFileAndTheField) {
    // The loop variable is a std::string, not a const char*, because the expected message is built
    // with path + below.
    for (const std::string path : {"ZeroDistance", "NegativeDistance"}) {
        SCOPED_TRACE(path);
        try {
            (void)engine::Content::LoadAsset<AntagonistIndicatorsConfig>(path);
            // Reached when the load does not throw. Without this line an accepted zero or negative
            // distance would pass the test silently.
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentException& error) {
            EXPECT_THAT(error.what(),
                        testing::HasSubstr(path + ".json: $.MaxDistance: MaxDistance must be above 0"));
        }
    }
}

// Any state: the indicator only reads which one is current.
class StandInState final : public MainGame::AntagonistBrain::States::IAntagonistState,
                           public MainGame::AntagonistBrain::States::IEnterAntagonistState<>,
                           public MainGame::AntagonistBrain::States::IEnterAntagonistState<
                               MainGame::AntagonistBrain::States::EnemyStunType> {
public:
    // One class fills all seven state slots, so it needs both ways of entering: the plain one and
    // the one that takes a stun type.
    void Init() override {}
    void Init(MainGame::AntagonistBrain::States::EnemyStunType) override {}
    void Update() override {}
    void Dispose() override {}
};

// The player at the origin, the antagonist (its movement, whose position it reports) 5 units ahead looking
// around, and an indicator over a looping source with a clip, on a curve from 1 beside the antagonist to 0
// at 20.
class IndicatorRig {
public:
    // The order matters: the machine must be initialized and in a state before the antagonist and
    // the indicator that read it are built, and the sound needs its source before the first tick.
    IndicatorRig() {
        rig.parts.PlacePlayer({0, 0, 0});
        rig.parts.PlaceAgent({0, 0, 5});
        auto standIn = [](AntagonistStateMachine&) { return std::make_shared<StandInState>(); };
        machine = std::make_shared<AntagonistStateMachine>(
            *rig.parts.body,
            AntagonistStateMachine::Factories{standIn, standIn, standIn, standIn, standIn, standIn, standIn});
        machine->Initialize();
        machine->MoveToState<MainGame::AntagonistBrain::States::LookAroundState>();
        // The empty deleter makes this a shared_ptr that does not own the bindings, which
        // rig.parts already holds. Letting the antagonist go must not delete them.
        antagonist = std::make_shared<MainGame::AntagonistBrain::Antagonist>(
            std::shared_ptr<MainGame::AntagonistBrain::AntagonistBindings>(rig.parts.antagonist,
                                                                           [](auto*) {}),
            machine);

        engine::GameObject& object = rig.Scene().CreateGameObject("Indicator");
        source = &object.AddComponent<engine::AudioSource>();
        source->SetClip(std::make_shared<engine::AudioClip>("Hum", 2.0f));
        source->SetLoop(true);
        // A start volume that the curve gives at none of the tested distances, so a reading of 0.1
        // shows that the indicator has not written to the source yet.
        source->SetVolume(0.1f);
        sound = &object.AddComponent<AntagonistSoundIndicator>();
        sound->SetAudioSource(source);
        // The kill and the restore come from these parts and are shared with the indicator, so a
        // test can raise their events and the indicator hears them.
        death = std::make_unique<hush_test::DeathParts>(rig.Scene(), rig.parts.player, rig.game.state,
                                                        antagonist);
        kill = death->kill;
        restore = death->restore;
        indicator = std::make_shared<AntagonistIndicator>(
            rig.parts.player, antagonist,
            std::make_shared<const AntagonistIndicatorsConfig>(LinearConfig(20, CurveWrapMode::Clamp)), sound,
            kill, restore, travel);
    }
    // The indicator goes first, while the machine, the sound and the scene it uses still exist.
    // The members themselves are destroyed after this body has run.
    ~IndicatorRig() {
        indicator->Dispose();
        machine->Dispose();
    }
    // The rig holds raw pointers into its own scene, and a copy would dispose the same indicator
    // and machine twice.
    IndicatorRig(const IndicatorRig&) = delete;
    IndicatorRig& operator=(const IndicatorRig&) = delete;

    // A frame, then the indicator's tick.
    void Frame() {
        rig.Step();
        indicator->Tick();
    }
    // Changes the machine's state and nothing else. The sound follows with the next Frame, when
    // the indicator reads the state again.
    void Disable() { machine->MoveToState<MainGame::AntagonistBrain::States::DisabledState>(); }
    void Enable() { machine->MoveToState<MainGame::AntagonistBrain::States::LookAroundState>(); }
    // Compares the component's answer with the real source on every call, so a component that
    // merely believes it is playing fails the test that asked.
    [[nodiscard]] bool Playing() const {
        EXPECT_EQ(sound->IsPlaying(), source->isPlaying());
        return sound->IsPlaying();
    }

    // Declared first and so destroyed last, since the other members point into its scene.
    hush_test::SensesRig rig;
    std::shared_ptr<AntagonistStateMachine> machine;
    std::shared_ptr<MainGame::AntagonistBrain::Antagonist> antagonist;
    engine::AudioSource* source = nullptr;
    AntagonistSoundIndicator* sound = nullptr;
    std::unique_ptr<hush_test::DeathParts> death;
    std::shared_ptr<MainGame::KillPlayer> kill;
    std::shared_ptr<MainGame::RestorePlayer> restore;
    // Built by its initializer before the constructor body runs, so it exists when the indicator
    // is handed it.
    std::shared_ptr<MainGame::Travel> travel = std::make_shared<MainGame::Travel>();
    std::shared_ptr<AntagonistIndicator> indicator;
};

TEST(AntagonistIndicator, SilentUntilSwitchedOnThenPlaysAtTheVolumeOfTheDistance) {
    IndicatorRig rig;
    rig.Frame();
    EXPECT_FALSE(rig.Playing());
    EXPECT_FLOAT_EQ(rig.source->volume(), 0.1f);

    rig.indicator->SetActive(true);
    rig.Frame();
    EXPECT_TRUE(rig.Playing());
    EXPECT_NEAR(rig.source->volume(), 0.75f, 1e-3f);  // 5 of 20

    // 15 of 20 reads the curve at 0.75, which leaves a volume of 0.25.
    rig.rig.parts.PlaceAgent({0, 0, 15});
    rig.Frame();
    EXPECT_NEAR(rig.source->volume(), 0.25f, 1e-3f);
    // Twice the maximum gives volume 0, yet the source keeps playing: distance changes the volume
    // and does not stop the sound.
    rig.rig.parts.PlaceAgent({0, 0, 40});
    rig.Frame();
    EXPECT_TRUE(rig.Playing());
    EXPECT_NEAR(rig.source->volume(), 0, 1e-3f);  // held past the maximum
}

TEST(AntagonistIndicator, ADisabledAntagonistStopsTheSoundWithTheNextFrameAndAnEnabledOneStartsIt) {
    IndicatorRig rig;
    rig.indicator->SetActive(true);
    rig.Frame();
    ASSERT_TRUE(rig.Playing());

    rig.Disable();
    EXPECT_TRUE(rig.Playing());  // until the indicator's tick
    rig.Frame();
    EXPECT_FALSE(rig.Playing());
    // A second frame in the same state shows that the stop lasts and the next tick does not start
    // the sound again.
    rig.Frame();
    EXPECT_FALSE(rig.Playing());

    rig.machine->MoveToState<MainGame::AntagonistBrain::States::StunState>(
        MainGame::AntagonistBrain::States::EnemyStunType::Brick);
    rig.Frame();
    EXPECT_TRUE(rig.Playing());  // stunned is not disabled
}

TEST(AntagonistIndicator, SwitchingItOffStopsTheSoundAtOnceAndKeepsItStopped) {
    IndicatorRig rig;
    rig.indicator->SetActive(true);
    rig.Frame();
    ASSERT_TRUE(rig.Playing());

    // No Frame follows before the check, so SetActive itself has to stop the source.
    rig.indicator->SetActive(false);
    EXPECT_FALSE(rig.Playing());
    rig.Frame();
    EXPECT_FALSE(rig.Playing());

    rig.indicator->SetActive(true);
    rig.Frame();
    EXPECT_TRUE(rig.Playing());
}

TEST(AntagonistIndicator, ADeathSilencesItUntilTheRestoreAndATravelForGood) {
    IndicatorRig rig;
    rig.indicator->SetActive(true);
    rig.Frame();
    ASSERT_TRUE(rig.Playing());

    // The event is raised by hand, without a real catch, and the check after it runs without a
    // frame: the handler has to silence the sound, and the tick after it must not bring it back.
    rig.kill->OnDeath.Invoke(MainGame::DeathType::Catch);
    EXPECT_FALSE(rig.Playing());
    rig.Frame();
    EXPECT_FALSE(rig.Playing());
    rig.restore->OnRestored.Invoke(MainGame::RestoreType::Catch);
    rig.Frame();
    EXPECT_TRUE(rig.Playing());

    rig.travel->OnTravel.Invoke();
    EXPECT_FALSE(rig.Playing());
    // Leaving and re-entering the disabled state would normally start the sound again. After a
    // travel it must stay silent.
    rig.Disable();
    rig.Frame();
    rig.Enable();
    rig.Frame();
    EXPECT_FALSE(rig.Playing());
    EXPECT_FALSE(rig.indicator->CanPlay());
}

}  // namespace indicator_test
