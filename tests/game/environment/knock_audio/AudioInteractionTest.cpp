/*
 * Follows a contact from its data to an audible source: the interaction picks clip, volume and
 * pitch, a result carries them, and a pool of copies of the template plays them. Collisions are
 * processed directly and give their result back at once, whereas slides go through the manager,
 * which keeps one running result alive as long as contacts are reported and fades it afterwards.
 * AudioRig sets up the manager, template and interaction for each test. What a source plays is the
 * template's base volume and pitch times the result's own, so expected values are products such as
 * 0.8 * 1 and 1.5 * 1.2.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/collision_effects/interactions/audio/AudioInteractionResult.h"
#include "game/environment/collision_effects/interactions/audio/KnockAudioInteraction.h"
#include "game/environment/collision_effects/interactions/audio/KnockAudioPool.h"
#include "game/environment/collision_effects/interactions/audio/KnockAudioSource.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "support/World.h"

namespace knock_audio_tests {

using Knock::Data::InteractionData;
using Knock::Interactions::Audio::AudioInteractionResult;
using Knock::Interactions::Audio::KnockAudioInteraction;
using Knock::Interactions::Audio::KnockAudioPool;
using Knock::Interactions::Audio::KnockAudioSource;
using Knock::Interactions::Audio::KnockAudioSourceBase;
using Knock::Utility::ObjectPool::ObjectPoolFallbackMode;

using Clip = std::shared_ptr<const engine::AudioClip>;

// A manager, an inactive sound template (base volume 0.8, pitch 1.5) and an interaction without randomness.
class AudioRig {
public:
    explicit AudioRig(std::int32_t poolSize = 20,
                      ObjectPoolFallbackMode mode = ObjectPoolFallbackMode::LowerPriority) {
        manager = Knock::KnockManagerInstance::GetInstance(true);
        auto& templateObject = world.Scene().CreateGameObject("Knock");
        templateObject.SetActive(false);
        auto& source = templateObject.AddComponent<engine::AudioSource>();
        source.SetVolume(0.8f);
        source.SetPitch(1.5f);
        templateSource = &templateObject.AddComponent<KnockAudioSource>();
        templateSource->SetPoolSize(poolSize);
        templateSource->SetPoolFallbackMode(mode);

        interaction._randomPitchRange = {1, 1};
        interaction._randomVolumeRange = {1, 1};
        // Order matters: clips go from weakest to strongest, because the selection by intensity
        // uses the position in this list.
        interaction._collisionAudioClips = {soft, medium, hard};
        interaction._slideAudioClip = slide;
        interaction._rollAudioClip = roll;
        interaction.SetAudioSourceTemplate(templateSource);

        crate = &world.Scene().CreateGameObject("Crate");
        floor = &world.Scene().CreateGameObject("Floor");
    }

    // A contact head-on (collision) or grazing (slide, roll) at `speed`, so the intensity is the speed.
    InteractionData Contact(std::int32_t type, float speed) const {
        InteractionData data;
        data.InteractionType = type;
        data.Normal = {0, 1, 0};
        // The velocity is either straight against the upward normal or at a right angle to it.
        data.Velocity = type == InteractionData::InteractionTypeCollision ? engine::Vector3{0, -speed, 0}
                                                                          : engine::Vector3{speed, 0, 0};
        data.Point = {1, 0, 2};
        data.ThisObject = crate;
        data.OtherObject = floor;
        return data;
    }

    AudioInteractionResult* Result(const InteractionData& data) const {
        // The cast passes a null through, so null here means that the interaction made no result
        // at all, which differs from a result that is not valid.
        return dynamic_cast<AudioInteractionResult*>(interaction.GetInteractionResult(data));
    }

    // One physics step of the manager, with the slide reported again (or not).
    void SlideStep(const InteractionData* report) {
        // The manager runs before the report is added, so a report made in one step is first acted
        // on by the next FixedUpdate. Only the manager advances; the world is not stepped.
        manager->FixedUpdate();
        if (!report) return;
        if (auto* result = Result(*report)) manager->AddOrUpdateContinuousInteractionResult(nullptr, result);
    }

    // Creates the pool if the template has none yet, so a test about whether the pool exists must
    // ask PoolGroup instead.
    KnockAudioPool& Pool() const { return *KnockAudioPool::GetOrCreate(templateSource); }
    engine::AudioSource& Voice(int index) const {
        // The unchecked cast holds because the rig's template is a KnockAudioSource and the pool
        // is made from it.
        return *static_cast<KnockAudioSource*>(Pool().GetPooledObject(index))->Source();
    }

    // Declared first and so destroyed last: the interaction and the clips are gone before the
    // scene that holds the template.
    hush_test::World world;
    Knock::KnockManager* manager = nullptr;
    KnockAudioSource* templateSource = nullptr;
    KnockAudioInteraction interaction;
    Clip soft = std::make_shared<engine::AudioClip>("Soft", 0.5f);
    Clip medium = std::make_shared<engine::AudioClip>("Medium", 0.5f);
    Clip hard = std::make_shared<engine::AudioClip>("Hard", 0.5f);
    Clip slide = std::make_shared<engine::AudioClip>("Slide", 2.0f);
    Clip roll = std::make_shared<engine::AudioClip>("Roll", 2.0f);
    engine::GameObject* crate = nullptr;
    engine::GameObject* floor = nullptr;
};

TEST(KnockAudioInteraction, ChoosesTheClipAndVolumeByIntensity) {
    struct Case {
        const char* name;
        std::int32_t type;
        Knock::Utility::Range range;
        float speed;
        float composition;
        const char* clip;  // null: no result at all
        float volume;
        bool valid;
    };
    // The intensity n is (speed - min) / (max - min), capped at 1. With three clips the picks fit
    // the whole part of n * 2: 0.49 gives 0, 0.5 gives 1 and 1 gives 2. The volume is n times the
    // composition, so speed 9 in 2..9 with 0.5 gives 0.5. Exactly at the minimum there is still a
    // result, but a silent one; below it there is none.
    const Case cases[] = {
        {"n = 0.49 picks the first",
         InteractionData::InteractionTypeCollision,
         {0, 1},
         0.49f,
         1,
         "Soft",
         0.49f,
         true},
        {"n = 0.5 picks the second",
         InteractionData::InteractionTypeCollision,
         {0, 1},
         0.5f,
         1,
         "Medium",
         0.5f,
         true},
        {"n = 1 picks the third", InteractionData::InteractionTypeCollision, {0, 1}, 1, 1, "Hard", 1, true},
        {"above the range is n = 1",
         InteractionData::InteractionTypeCollision,
         {2, 9},
         20,
         1,
         "Hard",
         1,
         true},
        {"half the material, half the volume",
         InteractionData::InteractionTypeCollision,
         {2, 9},
         9,
         0.5f,
         "Hard",
         0.5f,
         true},
        {"at the minimum: silent, so invalid",
         InteractionData::InteractionTypeCollision,
         {2, 9},
         2,
         1,
         "Soft",
         0,
         false},
        {"below the minimum: nothing",
         InteractionData::InteractionTypeCollision,
         {2, 9},
         1.99f,
         1,
         nullptr,
         0,
         false},
        {"a slide loops its clip", InteractionData::InteractionTypeSlide, {2, 9}, 9, 1, "Slide", 1, true},
        {"a roll loops its clip", InteractionData::InteractionTypeRoll, {2, 9}, 9, 1, "Roll", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioRig rig;
        rig.interaction._velocityRange = c.range;
        InteractionData data = rig.Contact(c.type, c.speed);
        data.CompositionValue = c.composition;
        AudioInteractionResult* result = rig.Result(data);
        if (!c.clip) {
            EXPECT_EQ(result, nullptr);
            continue;
        }
        ASSERT_NE(result, nullptr);
        ASSERT_NE(result->AudioClip, nullptr);
        EXPECT_EQ(result->AudioClip->name(), c.clip);
        EXPECT_NEAR(result->Volume, c.volume, 1e-5f);
        EXPECT_EQ(result->IsValid(), c.valid);
        // Only a collision is a one-shot; slide and roll go on for as long as the contact does.
        EXPECT_EQ(result->LoopAudio, c.type != InteractionData::InteractionTypeCollision);
        // These results are never processed, so the test has to hand them back itself.
        result->Dispose();
    }
}

TEST(KnockAudioInteraction, RandomModeDrawsAnyCollisionClip) {
    AudioRig rig;
    // A fixed seed makes the 60 draws repeatable, so the test cannot fail by bad luck.
    engine::Random::InitState(11);
    rig.interaction._collisionAudioSelectionMode =
        Knock::Interactions::Audio::CollisionAudioClipSelectionMode::Random;
    std::set<std::string> drawn;
    for (int i = 0; i < 60; ++i) {
        AudioInteractionResult* result =
            rig.Result(rig.Contact(InteractionData::InteractionTypeCollision, 9));
        drawn.insert(result->AudioClip->name());
        result->Dispose();
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Soft", "Medium", "Hard"}));
}

TEST(KnockAudioInteraction, WithoutClipsOrTemplateTheResultIsInvalid) {
    AudioRig rig;
    rig.interaction._collisionAudioClips.clear();
    AudioInteractionResult* noClip = rig.Result(rig.Contact(InteractionData::InteractionTypeCollision, 9));
    // Missing clips still give a result, only an invalid one, unlike a contact below the speed
    // range.
    ASSERT_NE(noClip, nullptr);
    EXPECT_FALSE(noClip->IsValid());
    noClip->Dispose();

    rig.interaction.SetAudioSourceTemplate(nullptr);
    // A slide has its own clip, so the emptied collision list plays no part and the missing
    // template is the sole cause.
    AudioInteractionResult* noTemplate = rig.Result(rig.Contact(InteractionData::InteractionTypeSlide, 9));
    ASSERT_NE(noTemplate, nullptr);
    EXPECT_FALSE(noTemplate->IsValid());
    noTemplate->Dispose();
}

TEST(KnockAudioInteraction, ACollisionPlaysAPooledSourceThatReturnsWhenItEnds) {
    AudioRig rig;
    std::vector<std::string> processed;
    // The event is static and the callback writes to a local by reference; the subscription is
    // declared after that local and so is destroyed before it.
    auto subscription = AudioInteractionResult::OnInteractionProcessed.Connect(
        [&](AudioInteractionResult& result) { processed.push_back(result.AudioClip->name()); });

    AudioInteractionResult* result = rig.Result(rig.Contact(InteractionData::InteractionTypeCollision, 9));
    ASSERT_NE(result, nullptr);
    result->Process(nullptr);

    EXPECT_EQ(processed, std::vector<std::string>{"Hard"});
    EXPECT_TRUE(result->IsAvailable()) << "a collision's result goes back to its pool at once";
    // The first free copy is taken, named after the template plus its index, and moved to the
    // contact point (z = 2).
    KnockAudioSourceBase* copy = rig.Pool().GetPooledObject(0);
    EXPECT_FALSE(copy->IsAvailable());
    EXPECT_EQ(copy->gameObject().name(), "Knock_0");
    EXPECT_FLOAT_EQ(copy->transform().position().z, 2);
    engine::AudioSource& voice = rig.Voice(0);
    EXPECT_TRUE(voice.isPlaying());
    EXPECT_EQ(voice.clip(), rig.hard);
    EXPECT_FALSE(voice.loop());
    EXPECT_NEAR(voice.volume(), 0.8f, 1e-5f);
    EXPECT_NEAR(voice.pitch(), 1.5f, 1e-5f);
    EXPECT_EQ(rig.Pool().PoolSize(), 20);

    // At pitch 1.5 the clip lasts 0.5 / 1.5, about 0.33 s, so 0.6 s is ample for the copy to
    // become free.
    rig.world.StepSeconds(0.6);  // the clip is 0.5 s long at pitch 1.5
    EXPECT_TRUE(copy->IsAvailable());
}

TEST(KnockAudioInteraction, AFullPoolTakesOverOnlyALowerPrioritySound) {
    struct Case {
        const char* name;
        std::int32_t second;
        bool takesOver;
    };
    const Case cases[] = {{"higher priority takes over", 2, true},
                          {"equal priority is not played", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With a single copy in the pool, the second sound must either take over the first one's
        // source or stay silent.
        AudioRig rig(1, ObjectPoolFallbackMode::LowerPriority);
        InteractionData soft = rig.Contact(InteractionData::InteractionTypeCollision, 2.5f);
        soft.PriorityOverride = 1;
        rig.Result(soft)->Process(nullptr);
        InteractionData hard = rig.Contact(InteractionData::InteractionTypeCollision, 9);
        hard.PriorityOverride = c.second;
        AudioInteractionResult* second = rig.Result(hard);
        second->Process(nullptr);

        EXPECT_EQ(rig.Voice(0).clip(), c.takesOver ? rig.hard : rig.soft);
        // The result returns to its own pool in both cases, even when no source could be had for
        // it.
        EXPECT_TRUE(second->IsAvailable());
    }
}

TEST(KnockAudioInteraction, AStoppedSlideFadesOutOverASecondThenStops) {
    AudioRig rig;
    const float step = engine::Time::fixedDeltaTime();
    const InteractionData slide = rig.Contact(InteractionData::InteractionTypeSlide, 9);
    rig.SlideStep(&slide);
    engine::AudioSource& voice = rig.Voice(0);
    ASSERT_TRUE(voice.isPlaying());
    EXPECT_TRUE(voice.loop());
    EXPECT_EQ(voice.clip(), rig.slide);
    // Repeated reports refresh the running slide; none of them starts a fade or a second sound.
    for (int i = 0; i < 10; ++i) rig.SlideStep(&slide);
    EXPECT_NEAR(voice.volume(), 0.8f, 1e-5f) << "kept alive at full volume";

    // The first step without a report still plays out the last one's target; from the next the volume falls
    // by one step's worth each step, and the step after it reaches 0 finds it silent and stops it.
    int steps = 0;
    // The step limit keeps a slide that never stops from hanging the test.
    while (voice.isPlaying() && steps < 200) {
        rig.SlideStep(nullptr);
        ++steps;
        // With a step of 0.02 s, for example: step 1 expects 1, step 2 expects 0.98, step 51
        // expects 0, and step 52 stops the voice.
        const float expected = std::clamp(1 - static_cast<float>(steps - 1) * step, 0.0f, 1.0f);
        // The step that stops the voice ends the loop, and its volume is not checked.
        if (voice.isPlaying()) {
            EXPECT_NEAR(voice.volume(), 0.8f * expected, 1e-4f) << "step " << steps;
        }
    }
    EXPECT_FALSE(voice.isPlaying());
    // In the same example 52 steps were counted; taking off the first, still at full volume, and
    // the last, which only stops, leaves 50 * 0.02 = 1 s. The tolerance allows one step of
    // rounding.
    EXPECT_NEAR(static_cast<float>(steps - 2) * step, 1.0f, step * 1.01f)
        << "one second of steps from 1 to 0";
    EXPECT_EQ(rig.manager->ActiveContinuousInteractionCount(), 0);

    // The source is checked for being free only after a world step; the manager's steps above do
    // not advance the world.
    rig.world.Step();
    EXPECT_TRUE(rig.Pool().GetPooledObject(0)->IsAvailable());
}

TEST(KnockAudioInteraction, ASlidePitchRisesWithItsSpeed) {
    AudioRig rig;
    const InteractionData first = rig.Contact(InteractionData::InteractionTypeSlide, 3);
    rig.SlideStep(&first);
    InteractionData faster = rig.Contact(InteractionData::InteractionTypeSlide, 8);
    faster.Point = {4, 0, 2};
    // The second report updates the slide that is already running instead of starting another, so
    // source 0 moves from x = 1 to x = 4.
    rig.SlideStep(&faster);
    EXPECT_FLOAT_EQ(rig.Pool().GetPooledObject(0)->transform().position().x, 4)
        << "the sound follows the contact";

    // Asks for the result pool by name to reach the result that is running: entry 0, made by the
    // first report and kept when the second one updated it.
    auto* running = dynamic_cast<AudioInteractionResult*>(
        &rig.manager->CreateInteractionResultPool<AudioInteractionResult>("AudioInteractionResult").At(0));
    ASSERT_NE(running, nullptr);
    EXPECT_NEAR(running->TargetPitch(), 1 + 8 * 0.025f, 1e-5f);
    // The pitch moves towards its target over several steps, and 30 are enough to get from the
    // slower slide's pitch to 1 + 8 * 0.025 = 1.2.
    for (int i = 0; i < 30; ++i) rig.SlideStep(&faster);
    EXPECT_NEAR(running->CurrentPitch(), 1.2f, 1e-5f);
    EXPECT_NEAR(rig.Voice(0).pitch(), 1.5f * 1.2f, 1e-4f);
}

TEST(KnockAudioInteraction, ASlideWhoseSourceWasTakenLetsItGoAndEnds) {
    AudioRig rig(1, ObjectPoolFallbackMode::LowerPriority);
    InteractionData slide = rig.Contact(InteractionData::InteractionTypeSlide, 9);
    slide.PriorityOverride = 0;
    rig.SlideStep(&slide);
    ASSERT_EQ(rig.Voice(0).clip(), rig.slide);

    InteractionData knock = rig.Contact(InteractionData::InteractionTypeCollision, 5.5f);
    // 5 beats the slide's 0, so the knock takes the pool's only source. The slide cannot win it
    // back afterwards, as its priority stays lower.
    knock.PriorityOverride = 5;
    rig.Result(knock)->Process(nullptr);
    engine::AudioSource& voice = rig.Voice(0);
    ASSERT_EQ(voice.clip(), rig.medium);
    // Below the full 0.8, since the medium clip means n is under 1. A slide at full intensity that
    // still drove this source would therefore show as a change.
    const float knockVolume = voice.volume();

    for (int i = 0; i < 3; ++i) rig.SlideStep(&slide);  // still reported, but the source is no longer its own
    EXPECT_EQ(voice.clip(), rig.medium);
    EXPECT_TRUE(voice.isPlaying()) << "the slide's end must not stop the newer sound";
    EXPECT_FALSE(voice.loop());
    EXPECT_NEAR(voice.volume(), knockVolume, 1e-6f) << "nor drive its volume";
}

TEST(KnockAudioInteraction, PreloadMakesTheSourcePoolAhead) {
    AudioRig rig;
    KnockAudioPool* pool = nullptr;
    // Looks the pool up without creating it, which Pool() would do, so the result of Preload can
    // be seen.
    EXPECT_FALSE(KnockAudioPool::PoolGroup().GetPool(rig.templateSource, pool));
    rig.interaction.Preload();
    EXPECT_TRUE(KnockAudioPool::PoolGroup().GetPool(rig.templateSource, pool));
    EXPECT_EQ(pool->PoolSize(), 20);
    EXPECT_EQ(pool->gameObject().name(), "Object Pool (Knock)");
}

TEST(KnockAudioInteraction, ReadsItsAssetAndBuildsItsContentTemplateOnce) {
    AudioRig rig;
    engine::Audio::RegisterContent();
    MainGame::Environment::RegisterEnvironmentContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/environment/knock_audio/content");
    const auto hit = engine::Content::LoadAsset<KnockAudioInteraction>("Knock/Hit");
    KnockAudioSourceBase* templateSource = hit->AudioSourceTemplate();
    ASSERT_NE(templateSource, nullptr);
    // The template is built on first request and kept, so asking again must give the same object;
    // a second one would get a pool of its own.
    EXPECT_EQ(hit->AudioSourceTemplate(), templateSource);
    EXPECT_EQ(templateSource->gameObject().name(), "Sound");
    // Inactive like the rig's template: it serves only as the model for the pooled copies.
    EXPECT_FALSE(templateSource->gameObject().activeInHierarchy());

    auto* result = dynamic_cast<AudioInteractionResult*>(
        hit->GetInteractionResult(rig.Contact(InteractionData::InteractionTypeCollision, 5)));
    ASSERT_NE(result, nullptr);
    result->Process(nullptr);
    KnockAudioPool* pool = KnockAudioPool::GetOrCreate(templateSource);
    EXPECT_EQ(pool->gameObject().name(), "Object Pool (Sound)");
    // The size of 3 and the Oldest mode differ from the rig's 20 and LowerPriority, so they must
    // come from the loaded content.
    EXPECT_EQ(pool->PoolSize(), 3);
    EXPECT_EQ(pool->FallbackMode(), ObjectPoolFallbackMode::Oldest);
    auto* played = static_cast<KnockAudioSource*>(pool->GetPooledObject(0));
    EXPECT_EQ(played->gameObject().name(), "Sound_0");
    EXPECT_EQ(played->Source()->clip()->name(), "Bang");
    EXPECT_NEAR(played->Source()->volume(), 0.5f, 1e-5f);
    // The loaded asset holds on to the template it has built, so it is dropped from the shared
    // cache instead of being handed to a later test.
    engine::Content::ClearCache();
}

}  // namespace knock_audio_tests
