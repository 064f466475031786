// The vibration service: the player's moves and their vibrations, one vibration at a time by priority,
// identity of the playing record, delays, the settings switch, and the scene component in front of it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "../../player/PlayerRig.h"
#include "engine/di/Container.h"
#include "engine/platform/Haptics.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "game/ui/feedback/VibrationBehaviour.h"
#include "game/ui/feedback/Vibrations.h"
#include "support/World.h"

namespace vibrations_test {
namespace {

using engine::HapticPreset;
using engine::HapticsCall;
using MainGame::Vibrations::VibrationData;
using MainGame::Vibrations::VibrationDataConstants;
using MainGame::Vibrations::VibrationDatas;
using MainGame::Vibrations::Vibrations;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the vibration service by the calls that reach the haptics record: presets, constant
// patterns and stops, in order. The input's events and the player's fall pick their data from
// MoveVibrations, while PlayVibration takes data directly; both compete for one playing slot,
// where priority decides who gets in and a stop must name the very object that plays. Haptics
// output and time scale are shared by the whole process, so tests clear the record between phases
// and undo the switches they flip. This helper makes data without a delay.
VibrationData Preset(HapticPreset preset, int priority = 0) {
    VibrationData data;
    data.SetData(preset, 0, priority);
    return data;
}

// Each move has its own preset, so a recorded call tells which move caused it. The fall alone
// ranks above the default priority of 0.
std::shared_ptr<const VibrationDatas> MoveVibrations() {
    auto datas = std::make_shared<VibrationDatas>();
    datas->FallVibration = Preset(HapticPreset::HeavyImpact, 1);
    datas->DropVibration = Preset(HapticPreset::LightImpact);
    datas->ThrowVibration = Preset(HapticPreset::MediumImpact);
    datas->SwitchCrouchVibration = Preset(HapticPreset::Selection);
    return datas;
}

class VibrationsTest : public ::testing::Test {
protected:
    hush_test::World world;
    // Exists before the service and is destroyed after it, so it covers the service's whole life.
    engine::HapticsRecord record;
    std::shared_ptr<MainGame::Input::InputSystem> input =
        std::make_shared<MainGame::Input::InputSystem>(nullptr, nullptr, nullptr);
    // There is no player here, so the fall has no source in this fixture; the last test builds
    // one.
    Vibrations vibrations{nullptr, input, MoveVibrations()};
};

TEST_F(VibrationsTest, TheInputsMovesVibrateWithTheirDataAndStopAfterAPresetsTime) {
    // Interacting uses the drop data, the same light impact that OnDrop gives further down.
    input->OnInteract.Invoke();
    EXPECT_THAT(record.Calls(), ElementsAre(HapticsCall::Preset(HapticPreset::LightImpact)));
    // The preset is still running at 0.12 s and has been stopped by 0.17 s.
    world.StepSeconds(0.12);
    EXPECT_EQ(record.Calls().size(), 1u);
    world.StepSeconds(0.05);
    EXPECT_THAT(record.Calls(),
                ElementsAre(HapticsCall::Preset(HapticPreset::LightImpact), HapticsCall::Stopped()));

    record.Clear();
    for (auto* event : {&input->OnDrop, &input->OnItemAction, &input->OnCrouch}) {
        event->Invoke();
        // Long enough for each preset to be stopped before the next event; otherwise the next one,
        // equal in priority, would replace it without a stop between them.
        world.StepSeconds(0.2);
    }
    EXPECT_THAT(record.Calls(),
                ElementsAre(HapticsCall::Preset(HapticPreset::LightImpact), HapticsCall::Stopped(),
                            HapticsCall::Preset(HapticPreset::MediumImpact), HapticsCall::Stopped(),
                            HapticsCall::Preset(HapticPreset::Selection), HapticsCall::Stopped()));

    record.Clear();
    // Nothing is playing by now, yet the first Dispose writes a stop. The event after it goes
    // unheard and the second Dispose adds nothing.
    vibrations.Dispose();
    input->OnInteract.Invoke();
    vibrations.Dispose();
    EXPECT_THAT(record.Calls(), ElementsAre(HapticsCall::Stopped())) << "disposing stops the output, once";
}

TEST_F(VibrationsTest, AHigherPriorityReplacesTheCurrentOneALowerIsIgnored) {
    const VibrationData fall = Preset(HapticPreset::HeavyImpact, 2),
                        crouch = Preset(HapticPreset::Selection, 1), other = Preset(HapticPreset::Success, 1);
    // Priority 1 starts, 2 replaces it with no stop between them, and the second 1 is dropped. The
    // single stop at the end belongs to the fall; the replaced vibration adds none of its own.
    vibrations.PlayVibration(crouch);
    vibrations.PlayVibration(fall);
    vibrations.PlayVibration(crouch);  // ignored: the fall plays
    world.StepSeconds(0.2);
    EXPECT_THAT(record.Calls(),
                ElementsAre(HapticsCall::Preset(HapticPreset::Selection),
                            HapticsCall::Preset(HapticPreset::HeavyImpact), HapticsCall::Stopped()));

    record.Clear();
    vibrations.PlayVibration(crouch);
    vibrations.PlayVibration(other);  // equal priority replaces
    // Two starts and no stop: a replacement takes over directly.
    EXPECT_EQ(record.Calls().size(), 2u);
}

TEST_F(VibrationsTest, OnlyThePlayingRecordStopsItAndAReplacedOneNeverStopsItsSuccessor) {
    VibrationData first = Preset(HapticPreset::LightImpact), second;
    // The constants' third value is the duration in seconds, here far longer than a preset's.
    second.SetData(VibrationDataConstants{0.5f, 150, 1}, 0, 0);
    vibrations.PlayVibration(first);
    // Early enough that the first vibration's own stop is still to come when the second replaces
    // it.
    world.StepSeconds(0.1);
    vibrations.PlayVibration(second);
    // Data is matched by object, not by value, so a caller has to stop with the same object it
    // played.
    const VibrationData copyOfSecond = second;
    vibrations.StopVibration(first);
    vibrations.StopVibration(copyOfSecond);  // equal values, another record
    world.StepSeconds(0.5);                  // past the first one's own end
    EXPECT_THAT(record.Calls(), ElementsAre(HapticsCall::Preset(HapticPreset::LightImpact),
                                            HapticsCall::Constant(0.5f, 150, 1)));
    // 1.05 s after the second one started, just past its 1 s.
    world.StepSeconds(0.55);
    EXPECT_EQ(record.Calls().back(), HapticsCall::Stopped()) << "its own duration: 1 s";

    record.Clear();
    vibrations.PlayVibration(first);
    vibrations.StopVibration(first);
    // Runs past the preset's own end: a scheduled stop that outlived the explicit one would add a
    // second Stopped.
    world.StepSeconds(0.3);
    EXPECT_THAT(record.Calls(),
                ElementsAre(HapticsCall::Preset(HapticPreset::LightImpact), HapticsCall::Stopped()));
}

TEST_F(VibrationsTest, ADelayedVibrationWaitsItsDelayInGameTime) {
    VibrationData delayed;
    delayed.SetData(HapticPreset::RigidImpact, 0.5f, 0);
    EXPECT_TRUE(delayed.PlayDelayed) << "a positive delay delays it";
    vibrations.PlayVibration(delayed);
    // With time frozen a whole second passes, twice the delay, and nothing may start.
    engine::Time::SetTimeScale(0);
    world.StepSeconds(1);
    EXPECT_THAT(record.Calls(), IsEmpty());
    engine::Time::SetTimeScale(1);
    // 0.45 s of game time fall short of the 0.5 s delay; the next 0.1 s pass it.
    world.StepSeconds(0.45);
    EXPECT_THAT(record.Calls(), IsEmpty());
    world.StepSeconds(0.1);
    EXPECT_THAT(record.Calls(), ElementsAre(HapticsCall::Preset(HapticPreset::RigidImpact)));

    // Setting a zero delay clears the flag again, so data that is reused does not stay delayed.
    delayed.SetData(HapticPreset::RigidImpact, 0, 0);
    EXPECT_FALSE(delayed.PlayDelayed);
}

TEST_F(VibrationsTest, NothingVibratesWhileVibrationIsSwitchedOff) {
    // The switch is static, so it has to be back on before the test ends or later tests would
    // record nothing.
    engine::Haptics::SetEnabled(false);
    input->OnInteract.Invoke();
    // Even priority 5 does not pass the switch, and no stop is recorded either.
    vibrations.PlayVibration(Preset(HapticPreset::HeavyImpact, 5));
    world.StepSeconds(0.5);
    engine::Haptics::SetEnabled(true);
    EXPECT_THAT(record.Calls(), IsEmpty());
}

TEST_F(VibrationsTest, TheSceneComponentForwardsOnlyWhenTheSceneHasVibrations) {
    const VibrationData data = Preset(HapticPreset::Warning);
    auto& lone =
        world.Scene().CreateGameObject("Lone").AddComponent<MainGame::Vibrations::VibrationBehaviour>();
    // This test binds no Vibrations in the world's container, so the component is injected without
    // a service and its calls do nothing.
    world.container->Build();
    world.container->Inject(lone);
    lone.PlayVibration(data);
    EXPECT_THAT(record.Calls(), IsEmpty());

    engine::Container scene;
    auto sceneInput = std::make_shared<MainGame::Input::InputSystem>(nullptr, nullptr, nullptr);
    // With null move data the service still plays what it is given; it is just the input's moves
    // that stay silent.
    auto service = std::make_shared<Vibrations>(nullptr, sceneInput, nullptr);
    scene.Bind<Vibrations>().AsSingle().FromInstance(service);
    scene.Build();
    auto& behaviour =
        world.Scene().CreateGameObject("Track").AddComponent<MainGame::Vibrations::VibrationBehaviour>();
    scene.Inject(behaviour);
    behaviour.PlayVibration(data);
    behaviour.StopVibration(data);
    EXPECT_THAT(record.Calls(),
                ElementsAre(HapticsCall::Preset(HapticPreset::Warning), HapticsCall::Stopped()));
    sceneInput->OnInteract.Invoke();
    EXPECT_EQ(record.Calls().size(), 2u) << "without move data the moves do not vibrate";
}

// The player's fall, on a real player.
TEST(VibrationsOfThePlayer, AFallVibratesWithTheFallData) {
    hush_test::PlayerRig rig;
    engine::HapticsRecord record;
    // Goes to the player but not to the service, which gets null for its input, so the fall is the
    // one event that can reach the record.
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    MainGame::Character::EmptyHands hands;
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    auto& shake =
        rig.scenes.ActiveScene().CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
    auto player = std::make_shared<MainGame::Character::Player>(input, *rig.bindings, hands, nullptr, shake,
                                                                sound, phrases);
    Vibrations vibrations{player, nullptr, MoveVibrations()};
    // Raised by hand; no falling is simulated.
    player->OnFall.Invoke();
    EXPECT_THAT(record.Calls(), ElementsAre(HapticsCall::Preset(HapticPreset::HeavyImpact)));
    // Ends before the player whose event it follows.
    vibrations.Dispose();
    player->Dispose();
}

}  // namespace
}  // namespace vibrations_test
