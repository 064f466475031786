// The valve-pressure mini-game on tests/content/scenes/pipes/MiniGame.json: the spin input's angle changes,
// the game's pressure bands, clamps, gauge and wheel, the spin sound, the model's playing flag, and a frame
// of a running game that allocates nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/content/SceneContext.h"
#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UI.h"
#include "game/presentation/PresentationContent.h"
#include "game/presentation/puzzles/PipesMiniGame.h"
#include "game/puzzles/PipesMiniGameModel.h"
#include "support/World.h"

namespace {

using MainGame::Puzzles::PipesMiniGame;
using MainGame::Puzzles::PipesMiniGameConfig;
using MainGame::Puzzles::PipesMiniGameData;
using MainGame::Puzzles::PipesMiniGameIdentifier;
using MainGame::Puzzles::PipesMiniGameModel;
using MainGame::Puzzles::PipesMiniGameViewData;
using MainGame::Puzzles::PressureType;
using MainGame::Puzzles::SpinInputBehaviour;
using MainGame::Puzzles::SpinJoystick;

// Runs the valve game in pieces, calling its steps by hand at a fixed frame of 1/60 s. The path is
// the one a running game takes: the stick's touch becomes a normalized point, SpinInputBehaviour
// turns the change of its angle into a smoothed speed, and PipesMiniGame::Step turns that speed
// into pressure, gauge, wheel and sound. The pressure lives in a record owned by the model, which
// the game and the tests reach through the same pointer. A game has to be started before it is
// stepped, and clearing the model frees the record, so its pointer must then be fetched again.
constexpr float kPipesFrame = 1.0f / 60.0f;

// The stick's point at `degrees` (counter-clockwise from the right), at full travel.
engine::Vector2 StickAt(float degrees) {
    // The divisor is 180 / pi: 90 degrees becomes about 1.5708 radians and so the point (0, 1).
    const float radians = degrees / 57.29577951308232f;
    return {std::cos(radians), std::sin(radians)};
}

class PipesMiniGameTest : public ::testing::Test {
protected:
    // The order matters: content types are registered before the scene that uses them is loaded,
    // and the model is bound before the container is built and injects the game. The identifier
    // goes into the config before the model is made from it, which is why "valve-a" can be found
    // at the end.
    PipesMiniGameTest() {
        engine::Audio::RegisterContent();
        engine::UI::RegisterContent();
        engine::SceneContext::RegisterContent();
        MainGame::Presentation::RegisterPresentationContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        auto config = std::make_shared<PipesMiniGameConfig>();
        auto identifier = std::make_shared<PipesMiniGameIdentifier>();
        identifier->Guid = "valve-a";
        identifier->TargetPressure = PressureType::Medium;
        config->_identifiers.push_back(identifier);
        model = std::make_shared<PipesMiniGameModel>(config);
        model->Clear();
        world.container->Bind<PipesMiniGameModel>().FromInstance(model);
        world.container->Build();
        engine::SceneContext::InstallSceneSource(world.scenes);
        world.scenes.LoadScene("pipes/MiniGame");
        game = &Get<PipesMiniGame>("Game");
        world.container->Inject(*game);
        input = &Get<SpinInputBehaviour>("Game");
        source = &Get<engine::AudioSource>("Game");
        view.Valve = &world.Scene().Find("Valve")->transform().Find("Wheel")->gameObject().transform();
        view.Arrow = &world.Scene().Find("Valve")->transform().Find("Arrow")->gameObject().transform();
        // With a pressure range of 0 to 10 these ends give 18 degrees per unit: pressure 0 points
        // to -90, 5 to 0 and 10 to 90.
        view.MinAngle = -90;
        view.MaxAngle = 90;
        // Fills a raw pointer to the model's own record, which is valid only until the next
        // Clear().
        EXPECT_TRUE(model->TryGetGameData("valve-a", data));
    }
    // The content cache is reached through a static call and outlives the fixture, so it is
    // emptied here to keep one test's content out of the next.
    ~PipesMiniGameTest() override { engine::Content::ClearCache(); }

    // Throws on a missing object or component, so a wrong path in the scene ends the test with
    // that path in the message instead of a null dereference later.
    template <class T>
    T& Get(const char* path) {
        engine::GameObject* object = world.Scene().Find(path);
        if (!object) throw engine::InvalidOperationException(std::string("No object ") + path);
        T* component = object->GetComponent<T>();
        if (!component) throw engine::InvalidOperationException(std::string("No component on ") + path);
        return *component;
    }

    hush_test::World world;
    std::shared_ptr<PipesMiniGameModel> model;
    PipesMiniGame* game = nullptr;
    SpinInputBehaviour* input = nullptr;
    engine::AudioSource* source = nullptr;
    PipesMiniGameViewData view;
    // Not owned: the record belongs to the model.
    PipesMiniGameData* data = nullptr;
};

// ---- SpinInput

TEST_F(PipesMiniGameTest, SpinInputHeldStillDecaysSmoothlyToZero) {
    SpinInputBehaviour& spin = *input;
    // Runs through 90, 88, ... 62, fifteen steps. The last point is the 62 degrees held below, so
    // the hold starts with no turn left over.
    for (float a = 90; a > 60; a -= 2) spin.Step(StickAt(a), kPipesFrame);  // clockwise, 2 degrees a frame
    // Without a real speed to begin with, the decay below would pass with nothing to show.
    ASSERT_GT(spin.Speed(), 0.5f);
    float last = spin.Speed();
    int framesToZero = 0;
    // The limit of 600 frames, ten seconds, ends the loop if the speed never reaches 0; the check
    // after it then fails instead of the test hanging.
    while (spin.Speed() > 0 && framesToZero < 600) {
        spin.Step(StickAt(62), kPipesFrame);
        ++framesToZero;
        EXPECT_EQ(spin.Delta(), 0);
        // The speed may stay level or fall but must not rise while the stick is held.
        EXPECT_LE(spin.Speed(), last);
        if (spin.Speed() > 0) {
            EXPECT_GE(spin.Speed(), 0.1f) << "under the threshold it is 0";
        }
        last = spin.Speed();
    }
    EXPECT_EQ(spin.Speed(), 0);
    EXPECT_GT(framesToZero, 3) << "a decay, not a stop";
}

TEST_F(PipesMiniGameTest, SpinInputCountsOnlyItsDirectionAndClampsTheTurn) {
    struct Case {
        const char* input;
        float step;  // degrees a frame, counter-clockwise positive
        float delta;
    };
    const std::vector<Case> cases = {
        {"Game", -2, 2},   // both ways: a clockwise turn is positive
        {"Game", 2, -2},   // and a counter-clockwise one negative
        {"Game", -10, 3},  // faster than three degrees a frame gives three
        {"Game", 10, -3},
        {"Clockwise", -2, 2},
        {"Clockwise", 2, 0},  // the other way counts nothing
        {"CounterClockwise", 2, -2},
        {"CounterClockwise", -2, 0},
    };
    for (const Case& c : cases) {
        // The three objects differ in the direction they accept, so each case picks its input by
        // name.
        SpinInputBehaviour& spin = Get<SpinInputBehaviour>(c.input);
        // "Game" serves four cases in a row, and without the reset the smoothed speed of one would
        // run into the next.
        spin.ToDefault();
        spin.Step(StickAt(0), kPipesFrame);
        // Thirty steps of 10 degrees make 300, so the fast cases also cross the seam at 180
        // degrees. Delta() then tells of the last step alone.
        for (int i = 1; i <= 30; ++i) spin.Step(StickAt(c.step * i), kPipesFrame);
        EXPECT_NEAR(spin.Delta(), c.delta, 1e-3f) << c.input << " " << c.step;
        // Together with the next line this also covers a delta of 0: both comparisons must be
        // false, so the speed must be exactly 0.
        EXPECT_EQ(spin.Speed() > 0, c.delta > 0) << c.input << " " << c.step;
        EXPECT_EQ(spin.Speed() < 0, c.delta < 0) << c.input << " " << c.step;
        EXPECT_LE(std::fabs(spin.Speed()), spin.MaxSpeed()) << c.input;
    }
}

TEST_F(PipesMiniGameTest, SpinInputTakesAJumpOverHalfATurnTheShorterWay) {
    SpinInputBehaviour& spin = *input;
    spin.Step(StickAt(0), kPipesFrame);
    // 0 to 200 degrees counter-clockwise is 160 clockwise.
    spin.Step(StickAt(200), kPipesFrame);
    // The sign is the point here: taken as 200 degrees counter-clockwise, the turn would be
    // clamped to -3 instead.
    EXPECT_FLOAT_EQ(spin.Delta(), 3);
    // -170 to 170: 20 degrees clockwise across the seam.
    spin.Step(StickAt(-170), kPipesFrame);
    spin.Step(StickAt(170), kPipesFrame);
    // The plain difference from -170 to 170 is 340 degrees counter-clockwise, which would give -3;
    // brought into half a turn it is 20 clockwise and is clamped to 3.
    EXPECT_FLOAT_EQ(spin.Delta(), 3);
    spin.Step(StickAt(171), kPipesFrame);
    // One degree is under the clamp, so the exact -1 shows that the angle stored after the seam
    // was 170.
    EXPECT_FLOAT_EQ(spin.Delta(), -1);
}

TEST_F(PipesMiniGameTest, SpinInputKeepsTheLastAngleAcrossAReleaseUntilAGameStarts) {
    SpinInputBehaviour& spin = *input;
    spin.Step(StickAt(90), kPipesFrame);
    // A point at the origin has no direction and stands for a released stick. Read as an angle of
    // 0 it would count as a 90 degree clockwise turn.
    spin.Step({0, 0}, kPipesFrame);
    EXPECT_EQ(spin.Delta(), 0);
    EXPECT_FLOAT_EQ(spin.LastAngle(), 90);
    // A new touch measures from where the last one ended.
    spin.Step(StickAt(89), kPipesFrame);
    EXPECT_FLOAT_EQ(spin.Delta(), 1);
    // Starting a game resets the input, so its first turn is measured from 0 and no speed is
    // carried in from before.
    game->StartGame(*data, view);
    EXPECT_EQ(spin.LastAngle(), 0);
    EXPECT_EQ(spin.Speed(), 0);
    game->StopGame();
}

// ---- The stick

TEST_F(PipesMiniGameTest, TheStickGivesTheKnobsShareOfItsTravel) {
    SpinJoystick& stick = Get<SpinJoystick>("Stick");
    // 0.5 of (200 / 2 - 40 / 2).
    ASSERT_FLOAT_EQ(stick.MaxLength(), 40);
    const engine::UiRect ring = engine::UI::ScreenRect(*world.Scene().Find("Stick"));
    const engine::Vector2 centre = (ring.min + ring.max) * 0.5f;
    engine::PointerEventData touch;
    // 20 of the 40 pixels of travel give the 0.5 expected below.
    touch.position = centre + engine::Vector2(20, 0);
    stick.OnPointerDown(touch);
    // The touch only stores a position; the normalized point is read after a frame has taken it
    // up.
    world.Step();
    EXPECT_NEAR(stick.NormalizedPoint().x, 0.5f, 1e-4f);
    EXPECT_NEAR(stick.NormalizedPoint().y, 0, 1e-4f);
    touch.position = centre + engine::Vector2(0, -400);  // far outside: shortened to the travel
    stick.OnDrag(touch);
    world.Step();
    EXPECT_NEAR(stick.NormalizedPoint().y, -1, 1e-4f);
    const auto* knob = world.Scene()
                           .Find("Stick")
                           ->transform()
                           .Find("Knob")
                           ->gameObject()
                           .GetComponent<engine::RectTransform>();
    // 400 pixels down are shortened to the 40 of the travel, keeping the direction.
    EXPECT_NEAR(knob->anchoredPosition().y, -40, 1e-3f);
    // The input reads it: a quarter turn clockwise at once is clamped to three degrees.
    world.Step();
    // This is the second frame since the drag, so the input has seen the new point whichever of
    // the two components runs first.
    EXPECT_FLOAT_EQ(input->LastAngle(), -90);
    stick.OnPointerUp(touch);
    // Checked with no frame in between: the release itself puts the point and the knob back.
    EXPECT_EQ(stick.NormalizedPoint(), engine::Vector2(0, 0));
    EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(0, 0));
    world.Step();
    EXPECT_FLOAT_EQ(input->LastAngle(), -90) << "kept across the release";
}

// ---- PipesMiniGame

TEST_F(PipesMiniGameTest, BandsHoldTheirBoundsInMediumAndThePressureStaysInItsRange) {
    struct Case {
        float start;
        float speed;  // one frame of pressure change = speed * 2 / 60
        float pressure;
        PressureType band;
    };
    const std::vector<Case> cases = {
        {3, 0, 3, PressureType::Medium},  // the low bound is medium
        {7, 0, 7, PressureType::Medium},  // and so is the high one
        {2.99f, 0, 2.99f, PressureType::Low}, {7.01f, 0, 7.01f, PressureType::High},
        {9.9f, 30, 10, PressureType::High},  // clamped at the maximum
        {0.1f, -30, 0, PressureType::Low},   // and at the minimum
        {5, 3, 5.1f, PressureType::Medium},
    };
    for (const Case& c : cases) {
        // Set before the start, which must keep the record's pressure and not reset it.
        data->Pressure = c.start;
        game->StartGame(*data, view);
        // One frame adds speed * 2 / 60. From 5 at speed 3 that is 5.1; from 9.9 at speed 30 it
        // would be 10.9 and is held at 10; from 0.1 at -30 it would be -0.9 and is held at 0. At
        // speed 0 the band is still worked out from the pressure.
        game->Step(kPipesFrame, c.speed);
        EXPECT_NEAR(data->Pressure, c.pressure, 1e-4f) << c.start << " " << c.speed;
        EXPECT_EQ(data->PressureType, c.band) << c.start << " " << c.speed;
        EXPECT_EQ(game->Pressure(), data->Pressure) << "the record itself is changed";
        game->StopGame();
    }
}

TEST_F(PipesMiniGameTest, TheGaugeFollowsThePressureAndTheWheelTheSpeed) {
    data->Pressure = 2.5f;
    // Setting the view alone draws the gauge from the record and starts no game.
    game->SetView(*data, view);
    EXPECT_FALSE(game->IsUpdating());
    // A quarter of the range: -90 + 180 / 4.
    EXPECT_NEAR(engine::Rotation::Angle(view.Arrow->localRotation(), engine::Rotation::Euler(-45, 0, 0)), 0,
                0.01f);

    game->StartGame(*data, view);
    // Ten frames at speed 3 turn the wheel by 10 * 3 = 30 degrees about z and raise the pressure
    // by 0.1 each, from 2.5 to 3.5.
    for (int i = 0; i < 10; ++i) game->Step(kPipesFrame, 3);
    EXPECT_NEAR(engine::Rotation::Angle(view.Valve->localRotation(), engine::Rotation::Euler(0, 0, 30)), 0,
                0.01f)
        << "the wheel turns on by the speed each frame";
    // 3.5 / 10 puts the arrow at -90 + 180 * 0.35 = -27 degrees. Comparing by the angle between
    // rotations avoids Euler values, which are not unique.
    const float ratio = data->Pressure / 10;
    EXPECT_NEAR(engine::Rotation::Angle(view.Arrow->localRotation(),
                                        engine::Rotation::Euler(-90 + 180 * ratio, 0, 0)),
                0, 0.01f)
        << "the arrow is set, not added to";
    game->StopGame();
}

TEST_F(PipesMiniGameTest, TheSpinSoundFollowsTheSpeedWhileAGameRuns) {
    game->StartGame(*data, view);
    EXPECT_TRUE(model->IsPlaying());
    struct Case {
        float speed;
        float volume;
        float pitch;
    };
    // Above the threshold the pitch is 1 + 0.25 * |speed|: 1.25 at 1, 1.75 at 3 and 3 at 8. At 0.4
    // that would be 1.1, but the threshold holds it at 1.
    const std::vector<Case> cases = {
        {0.4f, 0, 1},                         // under the threshold: silence at the lowest pitch
        {1, 0.5f, 1.25f}, {-1, 0.5f, 1.25f},  // the magnitude counts
        {3, 0.8f, 1.75f},                     // the volume stops at its maximum
        {8, 0.8f, 3},                         // the pitch does not
    };
    for (const Case& c : cases) {
        // A single step must bring volume and pitch to their values, so the cases don't depend on
        // the one before.
        game->Step(kPipesFrame, c.speed);
        EXPECT_NEAR(source->volume(), c.volume, 1e-4f) << c.speed;
        EXPECT_NEAR(source->pitch(), c.pitch, 1e-4f) << c.speed;
    }
    game->StopGame();
    EXPECT_FALSE(model->IsPlaying());
    EXPECT_FALSE(game->IsUpdating());
}

TEST_F(PipesMiniGameTest, ARunningGameStopsWhenItGoesOrItsRecordIsReplaced) {
    game->StartGame(*data, view);
    model->Clear();  // a progress clear frees the record the game was changing
    // From the Clear() to this frame the game still runs on a freed record; the frame is where it
    // must notice and stop without touching it.
    world.Step();
    EXPECT_FALSE(game->IsUpdating());
    EXPECT_FALSE(model->IsPlaying());

    // The old pointer dangles after the Clear(), so the new record is fetched before the next
    // start.
    ASSERT_TRUE(model->TryGetGameData("valve-a", data));
    game->StartGame(*data, view);
    engine::Destroy(game->gameObject());
    // The destroyed game is gone after this step, so only the model, which the fixture also holds,
    // is asked from here on.
    world.Step();
    EXPECT_FALSE(model->IsPlaying()) << "a destroyed game does not leave every valve refusing";
}

TEST_F(PipesMiniGameTest, BadNumbersAreContentErrors) {
    world.scenes.LoadScene("pipes/BadMiniGame");
    // Each message names the component, its object and the field, so bad content can be found from
    // the log alone.
    EXPECT_TRUE(world.log.Contains("SpinInputBehaviour \"Input\": _smoothInput must be greater than 0"));
    EXPECT_TRUE(world.log.Contains("PipesMiniGameSound \"Sound\": _maxSpeedPitch must be greater than 0"));
    EXPECT_TRUE(world.log.Contains("PipesMiniGame \"Game\": _maxPressure (5) must be greater than"));
    EXPECT_FALSE(Get<SpinInputBehaviour>("Input").enabled()) << "no frame runs on the bad value";
}

TEST_F(PipesMiniGameTest, AFrameOfARunningGameAllocatesNothing) {
    SpinJoystick& stick = Get<SpinJoystick>("Stick");
    const engine::UiRect ring = engine::UI::ScreenRect(*world.Scene().Find("Stick"));
    const engine::Vector2 centre = (ring.min + ring.max) * 0.5f;
    engine::PointerEventData touch;
    touch.position = centre + engine::Vector2(30, 0);
    stick.OnPointerDown(touch);
    game->StartGame(*data, view);
    world.Step();  // every component has run once
    long allocations = 0;
    for (int i = 0; i < 100; ++i) {
        // The touch circles clockwise at 30 of the 40 pixels of travel, 2 degrees a frame, and
        // ends at -198 degrees, past the seam.
        touch.position = centre + 30.0f * StickAt(-2.0f * i);
        stick.OnDrag(touch);
        // The count is taken around the three steps only, so what the drag event does is left out.
        // The steps run in the order their data flows: point, speed, pressure.
        const long before = bench::g_allocations.load();
        stick.Track();
        input->Step(stick.NormalizedPoint(), kPipesFrame);
        game->Step(kPipesFrame, input->Speed());
        allocations += bench::g_allocations.load() - before;
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(data->Pressure, 0) << "the frames did turn the valve";
    game->StopGame();
}

}  // namespace
