// Collision effects in-process over Bullet, on the content of tests/content/knock: a glass bottle (a small
// ball with a collision trigger and a noise source of radius 8) dropped on a wooden floor clinks, bursts
// shards along the normal and leaves a scuff on the floor; dropped on a rug tagged "CustomSurface" it takes
// the tags of the texture spot it lands on; a crate pushed along the floor scrapes until it stops, then its
// loop fades out; decals go back to their pool with the floor they sat on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/HearableSoundBehaviour.h"
#include "game/antagonist/SensesRig.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/SurfaceManager.h"
#include "game/environment/collision_effects/data/InteractionData.h"
#include "game/environment/collision_effects/interactions/audio/AudioInteractionResult.h"
#include "game/environment/collision_effects/interactions/decals/DecalInteractionResult.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalBase.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalPool.h"
#include "game/environment/collision_effects/interactions/particles/KnockParticlesBase.h"
#include "game/environment/collision_effects/interactions/particles/ParticleInteractionResult.h"
#include "game/environment/collision_effects/manager/KnockManager.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "game/environment/collision_effects/materials/KnockMaterial.h"
#include "game/environment/collision_effects/objects/KnockObject.h"
#include "game/environment/collision_effects/triggers/KnockCollisionTrigger.h"
#include "game/environment/collision_effects/triggers/KnockSlideAndRollTrigger.h"
#include "support/World.h"

namespace {

using Knock::Data::InteractionData;
using Knock::Interactions::Audio::AudioInteractionResult;
using Knock::Interactions::Decals::DecalInteractionResult;
using Knock::Interactions::Decals::KnockDecalBase;
using Knock::Interactions::Decals::KnockDecalPool;
using Knock::Interactions::Particles::KnockParticlesBase;
using Knock::Interactions::Particles::ParticleInteractionResult;
using MainGame::Events::HearableSoundBehaviour;
using ::testing::Contains;
using ::testing::StartsWith;

constexpr float kBottleRadius = 0.1f;
constexpr float kGravity = 9.81f;

bool Near(const engine::Vector3& a, const engine::Vector3& b, float tolerance) {
    return engine::Vector::Distance(a, b) <= tolerance;
}

void RegisterKnockContent() {
    engine::Physics::RegisterContent();
    engine::Audio::RegisterContent();
    engine::RegisterRenderContent();
    MainGame::Environment::RegisterEnvironmentContent();
}

std::shared_ptr<const Knock::Materials::KnockMaterialBase> KnockMaterial(const char* path) {
    return engine::Content::LoadAsset<Knock::Materials::KnockMaterial>(path);
}

// What the effects of a run did, in order.
struct Effects {
    struct Sound {
        std::string clip;
        float volume = 0;
        bool loop = false;
        InteractionData data;
        AudioInteractionResult* result = nullptr;
    };
    std::vector<InteractionData> records;  // the bottle's trigger
    std::vector<Sound> sounds;
    std::vector<KnockParticlesBase*> bursts;
    std::vector<KnockDecalBase*> decals;
    std::vector<engine::Subscription> subscriptions;

    Effects() {
        subscriptions.push_back(AudioInteractionResult::OnInteractionProcessed.Connect([this](auto& result) {
            sounds.push_back({result.AudioClip ? result.AudioClip->name() : std::string(), result.Volume,
                              result.LoopAudio, result.OriginalData, &result});
        }));
        subscriptions.push_back(ParticleInteractionResult::OnInteractionProcessed.Connect(
            [this](auto& result) { bursts.push_back(result.Particles()); }));
        subscriptions.push_back(DecalInteractionResult::OnInteractionProcessed.Connect(
            [this](auto& result) { decals.push_back(result.Decal()); }));
    }
};

// A wooden floor whose top is y = 0 around `center`.
engine::GameObject& Floor(engine::Scene& scene, const engine::Vector3& center = {0, 0, 0}) {
    auto& floor = scene.CreateGameObject("Floor");
    floor.SetActive(false);
    floor.transform().SetPosition(center - engine::Vector3(0, 0.5f, 0));
    floor.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
    floor.AddComponent<Knock::Objects::KnockObjectSingleMaterial>().SetMaterial(KnockMaterial("Knock/Wood"));
    floor.SetActive(true);
    return floor;
}

// A glass bottle held `height` above the floor at (x, z): a ball with its collision trigger (its records
// go to `effects`) and a noise source of radius 8, priority 2.
engine::GameObject& Bottle(engine::Scene& scene, Effects& effects, const engine::Vector3& at, float height) {
    auto& bottle = scene.CreateGameObject("Bottle");
    bottle.SetActive(false);
    bottle.transform().SetPosition(at + engine::Vector3(0, height + kBottleRadius, 0));
    bottle.AddComponent<engine::SphereCollider>().SetRadius(kBottleRadius);
    bottle.AddComponent<engine::Rigidbody>().SetMass(0.4f);
    bottle.AddComponent<Knock::Objects::KnockObjectRigidbody>().SetMaterial(KnockMaterial("Knock/Glass"));
    auto& noise = bottle.AddComponent<HearableSoundBehaviour>(8.0f, 2);
    auto& trigger = bottle.AddComponent<Knock::Triggers::KnockCollisionTrigger3D>();
    trigger.SetHearableSound(&noise);
    trigger.SetSurfaceManager(
        engine::Content::LoadAsset<MainGame::Environment::SurfaceManager>("Knock/Surfaces"));
    trigger.OnTriggered.Subscribe([&effects](const InteractionData& data, Knock::Objects::IKnockObject&) {
        effects.records.push_back(data);
    });
    bottle.SetActive(true);
    return bottle;
}

// A world of its own over the knock content, with the active collision-effects manager.
class Stage {
public:
    Stage() {
        RegisterKnockContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content/knock");
        Knock::KnockManagerInstance::SetInstance(nullptr);
        manager = &world.Scene().CreateGameObject("Knock Manager").AddComponent<Knock::KnockManager>();
    }
    ~Stage() {
        Knock::KnockManagerInstance::SetInstance(nullptr);
        engine::Content::ClearCache();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    engine::Scene& Scene() { return world.Scene(); }

    hush_test::World world;
    Knock::KnockManager* manager = nullptr;
    Effects effects;
};

// One landing makes one record, one sound, one burst and one decal; the drop height picks the clip and sets
// the volume (clips by intensity: below half of the 1..6 range the soft one).
TEST(CollisionEffectsScenario, ABottleDroppedOnTheFloorClinksBurstsAndScuffsIt) {
    const struct {
        float height;
        const char* clip;
    } cases[] = {{0.25f, "Tap"}, {2.0f, "Bang"}};
    float previousVolume = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        Stage stage;
        Effects& seen = stage.effects;
        engine::GameObject& floor = Floor(stage.Scene());
        Bottle(stage.Scene(), seen, {0, 0, 0}, c.height);
        stage.world.StepSeconds(1.5);

        ASSERT_EQ(seen.records.size(), 1u);
        const InteractionData& record = seen.records[0];
        EXPECT_EQ(record.InteractionType, InteractionData::InteractionTypeCollision);
        EXPECT_TRUE(Near(record.Normal, {0, 1, 0}, 1e-3f));
        EXPECT_NEAR(record.Point.y, 0, 0.05f);  // Bullet reports the landing step's overlap
        ASSERT_TRUE(record.TagMask.has_value());
        EXPECT_EQ(record.TagMask->Value, 2) << "the floor's wood";
        const float impact = std::sqrt(2 * kGravity * c.height);
        EXPECT_NEAR(-record.Velocity.y, impact, impact * 0.15f) << "the speed just before the impact";

        ASSERT_EQ(seen.sounds.size(), 1u);
        EXPECT_EQ(seen.sounds[0].clip, c.clip);
        EXPECT_FALSE(seen.sounds[0].loop);
        const float normalized = std::clamp((-record.Velocity.y - 1) / 5, 0.0f, 1.0f);
        EXPECT_NEAR(seen.sounds[0].volume, normalized, 0.02f);
        EXPECT_GT(seen.sounds[0].volume, previousVolume);
        previousVolume = seen.sounds[0].volume;

        ASSERT_EQ(seen.bursts.size(), 1u);
        ASSERT_NE(seen.bursts[0], nullptr);
        EXPECT_TRUE(Near(seen.bursts[0]->transform().position(), record.Point, 1e-4f));
        EXPECT_TRUE(Near(seen.bursts[0]->transform().forward(), {0, 1, 0}, 1e-3f)) << "along the normal";
        const auto* system = seen.bursts[0]->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(system, nullptr);
        EXPECT_GE(system->emissionCount(), 1);

        ASSERT_EQ(seen.decals.size(), 1u);
        KnockDecalBase* decal = seen.decals[0];
        ASSERT_NE(decal, nullptr);
        EXPECT_EQ(decal->gameObject().name(), "Scuff_0");
        EXPECT_EQ(decal->transform().parent(), &floor.transform());
        EXPECT_TRUE(Near(decal->transform().position(), record.Point + engine::Vector3(0, 0.01f, 0), 1e-4f));
        EXPECT_TRUE(Near(decal->transform().up(), {0, 1, 0}, 1e-3f));
    }
}

// The noise is made at the bottle for every landing, and the antagonist hears it only strictly inside its
// radius of 8.
TEST(CollisionEffectsScenario, TheLandingIsHeardInsideTheRadiusOnly) {
    const struct {
        float distance;
        bool heard;
    } cases[] = {{7.5f, true}, {8.5f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        hush_test::SensesRig rig;
        RegisterKnockContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content/knock");
        Knock::KnockManagerInstance::SetInstance(nullptr);
        rig.Scene().CreateGameObject("Knock Manager").AddComponent<Knock::KnockManager>();
        Effects seen;
        Floor(rig.Scene(), {50, 0, 0});
        engine::GameObject& bottle = Bottle(rig.Scene(), seen, {50, 0, 0}, 1.0f);
        auto& ears = rig.MakeEars();
        bottle.GetComponent<HearableSoundBehaviour>()->Construct(ears);
        std::vector<MainGame::AntagonistBrain::HearableSound> heard;
        auto hearing = ears.OnHearSound.Connect([&](auto sound) { heard.push_back(sound); });
        rig.parts.PlaceAgent({50, 0, c.distance});
        rig.log.Clear();
        rig.StepSeconds(1.5);

        ASSERT_EQ(seen.records.size(), 1u);
        ASSERT_EQ(heard.size(), c.heard ? 1u : 0u);
        const bool logged = ::testing::Value(
            rig.log.Messages(), Contains(StartsWith("soundRadius = 8, priority = 2, soundPos = ")));
        EXPECT_EQ(logged, c.heard);
        if (c.heard) {
            EXPECT_EQ(heard[0].Priority, 2);
            // The bottle's own place as it lands (its centre, sunk into the floor by the landing step).
            EXPECT_FLOAT_EQ(heard[0].Position.x, 50);
            EXPECT_FLOAT_EQ(heard[0].Position.z, 0);
            EXPECT_NEAR(heard[0].Position.y, kBottleRadius, 0.1f);
        }
        Knock::KnockManagerInstance::SetInstance(nullptr);
        engine::Content::ClearCache();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    }
}

// A crate shoved along the floor scrapes at full volume while it slides; once friction stops it the loop
// falls from 1 to 0 over a second and stops.
TEST(CollisionEffectsScenario, ASlidesLoopFadesOverASecondOnceItStops) {
    Stage stage;
    hush_test::World& world = stage.world;
    Effects& effects = stage.effects;
    Floor(world.Scene());
    auto& crate = world.Scene().CreateGameObject("Crate");
    crate.SetActive(false);
    crate.transform().SetPosition({0, 0.2f, 0});
    crate.AddComponent<engine::BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
    auto& body = crate.AddComponent<engine::Rigidbody>();
    crate.AddComponent<Knock::Objects::KnockObjectRigidbody>().SetMaterial(KnockMaterial("Knock/Crate"));
    crate.AddComponent<Knock::Triggers::KnockSlideAndRollTrigger3D>().SetRollMode(
        Knock::Triggers::RollMode::None);
    crate.SetActive(true);
    world.StepSeconds(0.2);  // settled
    body.SetVelocity({2.5f, 0, 0});

    struct Sample {
        double time;
        float volume;
        bool playing;
        float speed;
    };
    std::vector<Sample> samples;
    engine::AudioSource* voice = nullptr;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        world.Step();
        if (!voice) {
            for (const auto& sound : effects.sounds) {
                if (sound.loop && sound.result && sound.result->AudioSource())
                    voice = sound.result->AudioSource()->GetComponent<engine::AudioSource>();
            }
            if (!voice) continue;
        }
        samples.push_back({engine::Time::time(), voice->volume(), voice->isPlaying(),
                           engine::Vector::Magnitude(body.velocity())});
    }
    ASSERT_NE(voice, nullptr) << "the slide made a looping sound";
    ASSERT_FALSE(effects.sounds.empty());
    EXPECT_EQ(effects.sounds[0].clip, "Scrape");

    // Full volume while sliding, then a steady fall to silence.
    std::size_t lastFull = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (samples[i].playing && samples[i].volume >= 0.999f) lastFull = i;
    ASSERT_GT(lastFull, 10u) << "it scraped at full volume for a while";
    std::size_t silent = lastFull;
    while (silent < samples.size() && samples[silent].playing && samples[silent].volume > 0.001f) {
        if (silent > lastFull) {
            EXPECT_LE(samples[silent].volume, samples[silent - 1].volume);
        }
        ++silent;
    }
    ASSERT_LT(silent, samples.size()) << "the loop faded out";
    EXPECT_NEAR(samples[silent].time - samples[lastFull].time, 1.0, 0.05);
    EXPECT_LT(samples[lastFull].speed, 0.5f) << "the fade starts once the crate has stopped";
    EXPECT_FALSE(samples.back().playing);
    EXPECT_EQ(stage.manager->ActiveContinuousInteractionCount(), 0);
}

// A rug tagged "CustomSurface" (a 4 x 4 mesh, u along x and v along z from 0 to 1) shows the rug's texture
// spot on its quarter x < 0, z < 0: a landing there takes the cloth's tags and muffles, elsewhere the common
// material's (stone) and clinks.
TEST(CollisionEffectsScenario, ARugTakesTheTagsOfTheTextureSpotUnderTheContact) {
    Stage stage;
    hush_test::World& world = stage.world;
    Effects& effects = stage.effects;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{-2, 0, -2}, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}});
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->SetReadable(true);
    auto material = std::make_shared<engine::Material>();
    material->SetMainTexture(engine::Content::LoadAsset<engine::Texture>("Textures/Atlas"));

    auto& rug = world.Scene().CreateGameObject("Rug");
    rug.SetActive(false);
    rug.SetTag("CustomSurface");
    rug.AddComponent<engine::MeshCollider>().SetSharedMesh(mesh);
    rug.AddComponent<engine::MeshRenderer>().SetSharedMaterials({material});
    rug.SetActive(true);

    const struct {
        engine::Vector3 at;
        std::int32_t tags;
        const char* clip;
    } cases[] = {{{-1, 0, -1}, 4, "Thud"}, {{1, 0, 1}, 1, "Bang"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        effects.sounds.clear();
        engine::GameObject& bottle = Bottle(world.Scene(), effects, c.at, 2.0f);
        world.StepSeconds(1.0);

        ASSERT_EQ(effects.sounds.size(), 1u);
        EXPECT_EQ(effects.sounds[0].clip, c.clip);
        ASSERT_TRUE(effects.sounds[0].data.TagMask.has_value());
        EXPECT_EQ(effects.sounds[0].data.TagMask->Value, c.tags);
        EXPECT_TRUE(Near(effects.sounds[0].data.Normal, {0, 1, 0}, 1e-3f));
        engine::Destroy(bottle);
        world.Step();
    }
    EXPECT_TRUE(effects.records.empty()) << "a custom surface's landing raises no OnTriggered";
}

// A floor's scuffs go back to their pool when the floor is destroyed; when the floor dies with its scene
// they die too, and the pool makes them again at the next load.
TEST(CollisionEffectsScenario, DecalsGoBackWithTheirFloorAndComeBackAfterAnUnload) {
    Stage stage;
    hush_test::World& world = stage.world;
    Effects& effects = stage.effects;
    engine::GameObject& floor = Floor(world.Scene());
    engine::GameObject& bottle = Bottle(world.Scene(), effects, {0, 0, 0}, 1.0f);
    world.StepSeconds(1.0);
    ASSERT_EQ(effects.decals.size(), 1u);
    KnockDecalBase* decal = effects.decals[0];
    auto* pool = decal->OriginalParent()->GetComponent<KnockDecalPool>();
    ASSERT_NE(pool, nullptr);
    ASSERT_FALSE(decal->IsAvailable());

    engine::Destroy(floor);
    engine::Destroy(bottle);
    world.Step();
    EXPECT_TRUE(decal->IsAvailable());
    EXPECT_EQ(decal->transform().parent(), &pool->transform());

    world.scenes.SetSceneSource({[](std::string_view) { return true; },
                                 [](std::string_view, engine::Scene& scene) { Floor(scene); }});
    engine::Scene& level = world.scenes.LoadScene("Level", engine::LoadSceneMode::Additive);
    Bottle(level, effects, {0, 0, 0}, 1.0f);
    world.StepSeconds(1.0);
    ASSERT_EQ(effects.decals.size(), 2u);
    EXPECT_EQ(effects.decals[1]->transform().parent(), &level.Find("Floor")->transform());

    const auto alive = [&] {
        int count = 0;
        for (std::int32_t i = 0; i < pool->PoolSize(); ++i) count += pool->GetPooledObject(i) ? 1 : 0;
        return count;
    };
    world.scenes.UnloadScene(level);
    EXPECT_EQ(alive(), pool->PoolSize() - 1) << "the scuff died with the floor";
    world.scenes.LoadScene("Level", engine::LoadSceneMode::Additive);
    ASSERT_EQ(alive(), pool->PoolSize());
    for (std::int32_t i = 0; i < pool->PoolSize(); ++i) {
        EXPECT_TRUE(pool->GetPooledObject(i)->IsAvailable());
        EXPECT_EQ(pool->GetPooledObject(i)->gameObject().name(), "Scuff_" + std::to_string(i));
    }
}

}  // namespace
