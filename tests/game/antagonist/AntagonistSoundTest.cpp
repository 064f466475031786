// The antagonist's footsteps: a random step clip of the surface under it (by the struck collider's tag, else
// the common surface), once per step; the step source's own clip where no surface lookup is given.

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
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/antagonist/AntagonistSound.h"
#include "game/interaction/InteractionContent.h"
#include "game/interaction/SurfaceManager.h"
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

// A walker over one floor box: the walker's template holds the step source and the surfaces.
class StepsOnFloor {
public:
    StepsOnFloor() {
        engine::Audio::RegisterContent();
        MainGame::Interaction::RegisterInteractionContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/content/steps");
    }
    ~StepsOnFloor() { engine::Content::ClearCache(); }

    engine::GameObject& Walker(const char* name) {
        return engine::Content::Instantiate(*engine::Content::LoadTemplate(name));
    }
    // A flat box whose top lies `depth` metres under the origin.
    void Floor(const std::string& tag, float depth, int layer = 0) {
        auto& floor = world.Scene().CreateGameObject("Floor");
        floor.SetTag(tag);
        floor.SetLayer(layer);
        floor.transform().SetPosition({0, -depth - 0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({10, 1, 10});
        engine::Physics::SyncTransforms();
    }
    // The clips of `steps` steps, each heard once.
    std::set<std::string> Steps(engine::GameObject& walker, int steps) {
        MainGame::AntagonistBrain::AntagonistSound sound(
            walker.GetComponent<engine::AudioSource>(),
            walker.GetComponent<MainGame::Environment::SurfaceManager>());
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
        const char* tag;
        float depth;
        int layer;
        std::set<std::string> heard;
    };
    const std::vector<Case> cases{
        {"a tagged surface", "Wood", 1, 0, wood},        {"just within the ray", "Wood", 24.5f, 0, wood},
        {"beyond the ray", "Wood", 26, 0, common},       {"a layer the ray ignores", "Wood", 1, 1, common},
        {"a tag no surface has", "Stone", 1, 0, common}, {"a surface without steps", "Carpet", 1, 0, common},
    };
    for (const Case& c : cases) {
        StepsOnFloor floor;
        engine::Random::InitState(7);
        floor.Floor(c.tag, c.depth, c.layer);
        EXPECT_EQ(floor.Steps(floor.Walker("Walker"), 40), c.heard) << c.what;
    }
}

TEST(AntagonistSound, NoStepIsHeardWhenNeitherTheSurfaceNorTheCommonOneHasSteps) {
    StepsOnFloor floor;
    floor.Floor("Carpet", 1);
    EXPECT_TRUE(floor.Steps(floor.Walker("Silent"), 1).empty());
    StepsOnFloor nothingBelow;
    EXPECT_TRUE(nothingBelow.Steps(nothingBelow.Walker("Silent"), 1).empty());
    // The debug mode names each surface looked up (a log capture sees every world's log).
    EXPECT_EQ(floor.world.log.Messages(engine::LogType::Log), (std::vector<std::string>{"Carpet", "Bare"}));
}

}  // namespace antagonist_sound_test
