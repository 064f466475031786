// The antagonist's footsteps: a random step clip of the surface under it (else of the common surface), once
// per step; the step source's own clip where no surface lookup is given.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/antagonist/AntagonistSound.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/SurfaceManager.h"
#include "support/World.h"

namespace antagonist_sound_test {

TEST(AntagonistSound, AStepPlaysTheStepSourcesClipOnceAndNothingWithoutOne) {
    hush_test::World world;
    engine::Audio::RegisterContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/content/body");
    auto& source = world.Scene().CreateGameObject("Steps").AddComponent<engine::AudioSource>();
    MainGame::AntagonistBrain::AntagonistSound sound(&source, nullptr);

    sound.StepSound();
    EXPECT_FALSE(source.isPlaying()) << "no clip, no step";

    source.SetClip(engine::Content::LoadAsset<engine::AudioClip>("Audio/Rush"));
    source.SetLoop(true);
    sound.StepSound();
    EXPECT_TRUE(source.isPlaying());
    world.StepSeconds(source.clip()->length() + 0.1);
    EXPECT_FALSE(source.isPlaying()) << "a one-shot, not the source's looping voice";
    EXPECT_TRUE(world.log.Messages(engine::LogType::Error).empty());

    MainGame::AntagonistBrain::AntagonistSound silent(nullptr, nullptr);
    silent.StepSound();
    engine::Content::ClearCache();
}

// A walker over one floor, a mesh whose texture shows its surface; the surface lookups are assets.
class StepsOnFloor {
public:
    StepsOnFloor() {
        engine::Audio::RegisterContent();
        engine::Physics::RegisterContent();
        engine::RegisterRenderContent();
        MainGame::Environment::RegisterSurfaceContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/content/steps");
    }
    ~StepsOnFloor() { engine::Content::ClearCache(); }

    // A 10 x 10 floor of `texture` (a template of Floors/) `depth` metres under the origin.
    void Floor(const std::string& texture, float depth, int layer = 0) {
        auto& floor = engine::Content::Instantiate(*engine::Content::LoadTemplate("Floors/" + texture));
        floor.SetLayer(layer);
        floor.transform().SetPosition({0, -depth, 0});
        engine::Physics::SyncTransforms();
    }
    // The clips of `steps` steps of a walker at the origin using the lookup `surfaces`, each heard once.
    std::set<std::string> Steps(const char* surfaces, int steps) {
        auto& walker = world.Scene().CreateGameObject("Walker").AddComponent<engine::AudioSource>();
        MainGame::AntagonistBrain::AntagonistSound sound(
            &walker, engine::Content::LoadAsset<MainGame::Environment::SurfaceManager>(surfaces));
        engine::AudioEvents events;
        for (int i = 0; i < steps; ++i) sound.StepSound();
        std::set<std::string> clips;
        for (const auto& event : events.Of(engine::AudioEvent::Kind::PlayOneShot)) clips.insert(event.clip);
        EXPECT_EQ(events.Of(engine::AudioEvent::Kind::PlayOneShot).size(),
                  clips.empty() ? 0u : std::size_t(steps));
        return clips;
    }

    hush_test::World world;
};

TEST(AntagonistSound, StepsSoundOfTheSurfaceUnderTheWalkerElseOfTheCommonOne) {
    const std::set<std::string> wood{"Wood", "Creak"};
    const std::set<std::string> common{"Grass", "Gravel"};
    struct Case {
        const char* what;
        const char* texture;
        float depth;
        int layer;
        std::set<std::string> heard;
    };
    const std::vector<Case> cases{
        {"a surface's texture", "Wood", 1, 0, wood},
        {"just within the ray", "Wood", 24.5f, 0, wood},
        {"beyond the ray", "Wood", 26, 0, common},
        {"a layer the ray ignores", "Wood", 1, 1, common},
        {"a texture no surface shows", "Stone", 1, 0, common},
        {"a surface without steps", "Carpet", 1, 0, common},
    };
    for (const Case& c : cases) {
        StepsOnFloor floor;
        engine::Random::InitState(7);
        floor.Floor(c.texture, c.depth, c.layer);
        EXPECT_EQ(floor.Steps("Surfaces/Walker", 40), c.heard) << c.what;
    }
}

TEST(AntagonistSound, NoStepIsHeardWhenNeitherTheSurfaceNorTheCommonOneHasSteps) {
    StepsOnFloor floor;
    floor.Floor("Carpet", 1);
    EXPECT_TRUE(floor.Steps("Surfaces/Silent", 1).empty());
    StepsOnFloor nothingBelow;
    EXPECT_TRUE(nothingBelow.Steps("Surfaces/Silent", 1).empty());
    // The debug mode names each surface looked up (a log capture sees every world's log).
    EXPECT_EQ(floor.world.log.Messages(engine::LogType::Log), (std::vector<std::string>{"Carpet", "Bare"}));
}

}  // namespace antagonist_sound_test
