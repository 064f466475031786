// The game's timeline tracks, evaluated by hand at chosen times: fades take their full opacity from their
// source and the latest weighted clip; subtitles keep the first clip's term between clips and the later
// one's in a blend.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/PlayableDirector.h"
#include "engine/animation/Timeline.h"
#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "engine/di/Container.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Graphic.h"
#include "game/ui/LocalizedText.h"
#include "game/ui/feedback/VibrationBehaviour.h"
#include "game/ui/feedback/Vibrations.h"
#include "game/ui/hud/SettingsTransparencyGetter.h"
#include "game/ui/hud/SwitchButtonFade.h"
#include "game/ui/timeline/FadeTrack.h"
#include "game/ui/timeline/SubtitleTrack.h"
#include "game/ui/timeline/TimelineTracksContent.h"
#include "game/ui/timeline/VibrationTrack.h"
#include "support/World.h"

namespace timeline_tracks_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Utils::Timeline::FadeClip;
using Utils::Timeline::FadeTrack;
using Utils::Timeline::TagetAplhaSetter;
using Utils::Timeline::VibrationClip;
using Utils::Timeline::VibrationTrack;

// Times are in seconds. With both blends at 0 the clip has full weight from its start to its end.
engine::TimelineClip ClipOf(double start, double duration, std::shared_ptr<engine::PlayableAsset> asset,
                            double blendIn = 0, double blendOut = 0) {
    engine::TimelineClip clip;
    clip.start = start;
    clip.duration = duration;
    clip.blendIn = blendIn;
    clip.blendOut = blendOut;
    clip.asset = std::move(asset);
    return clip;
}

std::shared_ptr<FadeClip> Fade(TagetAplhaSetter from, float targetAlpha = 1, const char* reference = "") {
    auto clip = std::make_shared<FadeClip>();
    clip->_from = from;
    clip->_targetAlpha = targetAlpha;
    // One name goes into all three references, since a case reads a single source, chosen by its
    // first argument. Cases that use a plain number leave the name empty.
    clip->_graphic.exposedName = clip->_fader.exposedName = clip->_settings.exposedName = reference;
    return clip;
}

struct TimelineTracksTest : ::testing::Test {
    // A manual director over 5 s playing one track named "Track" of `clips`, bound to `bound`.
    template <class Track>
    engine::PlayableDirector& Director(std::vector<engine::TimelineClip> clips, engine::Object& bound) {
        // The binding is found by the track's name, so the name set here and the one given to
        // SetGenericBinding must be the same.
        auto track = std::make_shared<Track>();
        track->name = "Track";
        track->clips = std::move(clips);
        auto asset = std::make_shared<engine::TimelineAsset>();
        // Longer than the clips in these tests, so that times after the last clip, such as 3.5 s,
        // still lie inside the timeline.
        asset->fixedDuration = 5;
        asset->tracks.push_back(track);
        // Each call creates a new director, so a test that calls this in a loop has several in the
        // scene at once.
        auto& director = world.Scene().CreateGameObject("Director").AddComponent<engine::PlayableDirector>();
        director.SetPlayableAsset(asset);
        director.SetTimeUpdateMode(engine::DirectorUpdateMode::Manual);
        director.SetGenericBinding("Track", &bound);
        return director;
    }
    // The director is on manual time, so it is Evaluate that makes the tracks act on the new time.
    static void ShowAt(engine::PlayableDirector& director, double time) {
        director.SetTime(time);
        director.Evaluate();
    }

    hush_test::World world;
};

TEST_F(TimelineTracksTest, AFadeSetsTheBoundGraphicsAlphaFromTheLatestWeightedClip) {
    auto& screen = world.Scene().CreateGameObject("Screen").AddComponent<engine::Image>();
    auto& source = world.Scene().CreateGameObject("Source").AddComponent<engine::Image>();
    source.SetAlpha(0.7f);
    auto& buttonImage = world.Scene().CreateGameObject("Button").AddComponent<engine::Image>();
    // The button's shown alpha is 0.5; the fader case below expects exactly that value.
    buttonImage.gameObject().AddComponent<MainGame::UI::SwitchButtonFade>(buttonImage, 0.2f, 0.5f, 0);
    // No options are given to it, and the opacity case shows that it then counts as 1.
    world.Scene().CreateGameObject("Opacity").AddComponent<MainGame::UI::SettingsTransparencyGetter>();

    struct Case {
        const char* what;
        std::vector<engine::TimelineClip> clips;
        double time;
        float alpha;
    };
    // The alpha is the clip's full opacity times its weight. A clip from 1 s to 3 s with a blend
    // in of 1 s has weight 0.5 at 1.5 s, so 0.6 gives 0.3; the opacity case has weight 0.25 at
    // 0.25 s and gives 0.25. Where two clips overlap at full weight, the later one's 0.4 stands
    // alone, neither added to 0.8 nor averaged with it. Outside the clips, or with a missing
    // graphic, the alpha is 0.
    const Case cases[] = {
        {"a number at weight 0.5", {ClipOf(1, 2, Fade(TagetAplhaSetter::Number, 0.6f), 1)}, 1.5, 0.3f},
        {"before the clip", {ClipOf(1, 2, Fade(TagetAplhaSetter::Number, 0.6f), 1)}, 0.5, 0},
        {"after the clip", {ClipOf(1, 2, Fade(TagetAplhaSetter::Number, 0.6f), 1)}, 3.5, 0},
        {"overlap: the later clip alone",
         {ClipOf(0, 2, Fade(TagetAplhaSetter::Number, 0.8f)),
          ClipOf(1, 2, Fade(TagetAplhaSetter::Number, 0.4f))},
         1.5,
         0.4f},
        {"overlap, before the second",
         {ClipOf(0, 2, Fade(TagetAplhaSetter::Number, 0.8f)),
          ClipOf(1, 2, Fade(TagetAplhaSetter::Number, 0.4f))},
         0.5,
         0.8f},
        {"a graphic's alpha", {ClipOf(0, 1, Fade(TagetAplhaSetter::Graphic, 1, "Source"))}, 0.5, 0.7f},
        {"a missing graphic: 0", {ClipOf(0, 1, Fade(TagetAplhaSetter::Graphic, 1, "Nowhere"))}, 0.5, 0},
        {"a fader's shown alpha", {ClipOf(0, 1, Fade(TagetAplhaSetter::Fader, 1, "Button"))}, 0.5, 0.5f},
        {"the opacity setting",
         {ClipOf(0, 2, Fade(TagetAplhaSetter::Settings, 1, "Opacity"), 1)},
         0.25,
         0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The alpha starts at 0.9, which no case expects, so even an expected 0 has to be written
        // by the track.
        screen.SetColor({0.2f, 0.4f, 0.6f, 0.9f});
        auto& director = Director<FadeTrack>(c.clips, screen);
        ShowAt(director, c.time);
        EXPECT_FLOAT_EQ(screen.alpha(), c.alpha);
        EXPECT_FLOAT_EQ(screen.color().g, 0.4f);  // colour kept
        // The directors of earlier cases stay in the scene, so each is switched off before the
        // next one drives the same image.
        director.SetEnabled(false);
    }
}

TEST_F(TimelineTracksTest, SubtitlesShowTheFirstTermBetweenClipsAndTheLaterOneInABlend) {
    auto& localize = world.Scene().CreateGameObject("Subtitles").AddComponent<MainGame::UI::LocalizedText>();
    auto& first = world.Scene().CreateGameObject("First").AddComponent<engine::Text>();
    auto& second = world.Scene().CreateGameObject("Second").AddComponent<engine::Text>();
    // Pairs a localization term with the name of the text object that shows it, so each clip has a
    // text of its own.
    auto subtitle = [](const char* term, const char* text) {
        auto clip = std::make_shared<SubtitleClip>();
        clip->_localizedString = term;
        clip->_tmp.exposedName = text;
        return clip;
    };
    // The first clip runs from 1 s to 2 s and the second from 1.5 s to 3 s, so they blend between
    // 1.5 s and 2 s.
    auto& director =
        Director<SubtitleTrack>({ClipOf(1, 1, subtitle("Intro_1", "First"), 0, 0.5),
                                 ClipOf(1.5, 1.5, subtitle("Intro_2", "Second"), 0.5)},
                                localize.gameObject());  // the object stands for its localized text
    struct Case {
        double time;
        const char* term;
        const engine::Text* text;
        float alpha;
    };
    // At 0.5 s and 3.5 s no clip is active: the term falls back to the first clip's and its text
    // is clear. At 1.75 s both clips are half way through their blend, yet the term is already the
    // later one's and its text is fully visible, so the alpha there is not simply that clip's own
    // weight.
    const Case cases[] = {
        {0.5, "Intro_1", &first, 0},  {1.25, "Intro_1", &first, 1}, {1.75, "Intro_2", &second, 1},
        {2.5, "Intro_2", &second, 1}, {3.5, "Intro_1", &first, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        ShowAt(director, c.time);
        // The term sits on the one localized text, while the alpha is read from the separate text
        // that the clip names.
        EXPECT_EQ(localize.Term(), c.term);
        EXPECT_FLOAT_EQ(c.text->alpha(), c.alpha);
    }
}

TEST_F(TimelineTracksTest, AVibrationClipStartsOneVibrationThatPauseAndTheClipsEndStop) {
    // Collects the haptics calls the test compares, so it is created before anything that could
    // vibrate.
    engine::HapticsRecord record;
    engine::Container scene;
    // The behaviour gets its vibrations by injection, so they must be bound and the container
    // built before Inject is called.
    scene.Bind<MainGame::Vibrations::Vibrations>().AsSingle().FromInstance(
        std::make_shared<MainGame::Vibrations::Vibrations>(nullptr, nullptr, nullptr));
    scene.Build();
    auto& component =
        world.Scene().CreateGameObject("Phone").AddComponent<MainGame::Vibrations::VibrationBehaviour>();
    scene.Inject(component);
    auto clip = std::make_shared<VibrationClip>();
    clip->_amplitude = 0.6f;
    clip->_frequency = 0.3f;
    clip->_priority = 2;
    auto& director = Director<VibrationTrack>({ClipOf(1, 1, clip)}, component);
    director.Play();  // manual time: playing, moved by hand
    // The expected call carries MIN_CLIP_TIME as its length and not the clip's own 1 s, so what
    // ends the vibration in these checks is the explicit stop.
    const auto vibration = engine::HapticsCall::Constant(0.6f, 0.3f, VibrationClip::MIN_CLIP_TIME);
    const auto stopped = engine::HapticsCall::Stopped();

    // 0.5 s lies before the clip, the next three times lie inside it and 2.0 s is its very end.
    // Evaluating several times inside the clip must not start it again, and at 2.0 s no stop has
    // been sent yet.
    for (double time : {0.5, 1.0, 1.25, 1.5, 2.0}) ShowAt(director, time);
    EXPECT_THAT(record.Calls(), ElementsAre(vibration)) << "once for the whole clip";
    // The first evaluation past the end sends the stop.
    ShowAt(director, 2.5);
    EXPECT_THAT(record.Calls(), ElementsAre(vibration, stopped));

    record.Clear();
    // Moving back into the clip after it has ended starts a new vibration, the first of the four
    // calls expected below.
    ShowAt(director, 1.5);
    director.Pause();
    ShowAt(director, 1.5);  // a weighted frame after the pause plays again
    // The vibration restarted after the pause is stopped here, which gives the sequence start,
    // stop, start, stop.
    director.Stop();
    EXPECT_THAT(record.Calls(), ElementsAre(vibration, stopped, vibration, stopped));

    // Bound to nothing that vibrates, the track plays nothing.
    record.Clear();
    // The bound object carries no vibration component, so the clip has nothing to play through
    // even at full weight.
    auto& unbound = Director<VibrationTrack>({ClipOf(1, 1, clip)}, world.Scene().CreateGameObject("Mute"));
    ShowAt(unbound, 1.5);
    EXPECT_THAT(record.Calls(), IsEmpty());
}

TEST_F(TimelineTracksTest, TimelineAssetsNameTheTracksByTheirTypes) {
    // The asset file names its tracks and clips by type, so the engine's and the game's types must
    // both be registered before it is loaded.
    engine::RegisterTimelineContent();
    MainGame::UI::RegisterTimelineTracksContent();
    // This test reads from its own content folder, not from the one that the scene tests share.
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/ui/timeline/content");
    const auto asset = engine::Content::LoadAsset<engine::TimelineAsset>("Timelines/Intro");
    ASSERT_EQ(asset->tracks.size(), 3u);
    // The cast checks two things at once: that a track of this name exists, and that it was
    // created as the game's own type.
    const auto* subtitles = dynamic_cast<const SubtitleTrack*>(asset->FindTrack("Subtitles"));
    ASSERT_NE(subtitles, nullptr);
    // The checked at() turns an empty clip list into an exception, and so into a failed test
    // instead of a read out of bounds.
    const auto* line = dynamic_cast<const SubtitleClip*>(subtitles->clips.at(0).asset.get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->_localizedString, "Intro_1");
    EXPECT_EQ(line->_tmp.exposedName, "Canvas/Line");
    const auto* fade = dynamic_cast<const FadeClip*>(asset->FindTrack("Fade")->clips.at(0).asset.get());
    ASSERT_NE(fade, nullptr);
    // Compares a value read from the file, which shows that the source is loaded as well as the
    // clip's type.
    EXPECT_EQ(fade->_from, TagetAplhaSetter::Settings);
    const auto* vibration =
        dynamic_cast<const VibrationClip*>(asset->FindTrack("Vibration")->clips.at(0).asset.get());
    ASSERT_NE(vibration, nullptr);
    EXPECT_EQ(vibration->_priority, 2);
}

}  // namespace
}  // namespace timeline_tracks_test
