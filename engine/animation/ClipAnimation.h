#pragma once
// A clip animation: named clips on an object, one playing at a time, headless. Nothing is posed; what it
// keeps is which clip plays and since when, on the scaled game clock, so game code can start a clip by name
// and ask whether it still plays.
//
//   {"type": "ClipAnimation", "clips": [{"name": "Break", "length": 0.8}], "clip": "Break",
//    "playAutomatically": false}
//
// Rules.
// - Play(name) starts that clip from its start, replacing the one that plays (a clip that plays already
//   starts over). An unknown name is a warning in the log and changes nothing. Play() plays `clip`. A
//   component that is disabled, or on an inactive object, plays nothing (false).
// - A clip plays for its length; a looping clip until it is stopped. Time is read from the clock when
//   asked, so a paused game (time scale 0) holds the clip where it is.
// - Stop ends the clip. Disabling the component (or its object) stops it too; `playAutomatically` plays the
//   default clip when the component starts.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimationClipInfo {
    std::string name;
    float length = 0;  // seconds; negative or non-finite counts as 0
    bool loop = false;

    static void Describe(Fields<AnimationClipInfo>& f) {
        f.Field("name", &AnimationClipInfo::name)
            .Field("length", &AnimationClipInfo::length)
            .Field("loop", &AnimationClipInfo::loop);
    }
};

class ClipAnimation final : public Behaviour {
public:
    HUSH_CLONABLE(ClipAnimation)
    static void Describe(Fields<ClipAnimation>& f) {
        f.Field("clips", &ClipAnimation::_clips)
            .Field("clip", &ClipAnimation::_clip)
            .Field("playAutomatically", &ClipAnimation::_playAutomatically);
    }

    ClipAnimation() = default;
    // A copy has the clips and settings, nothing playing.
    ClipAnimation(const ClipAnimation& other)
        : Behaviour(other),
          _clips(other._clips),
          _clip(other._clip),
          _playAutomatically(other._playAutomatically) {}

    // Adds a clip, or replaces the one of the same name.
    void AddClip(AnimationClipInfo clip);
    [[nodiscard]] const std::vector<AnimationClipInfo>& clips() const { return _clips; }
    [[nodiscard]] const std::string& clip() const { return _clip; }
    void SetClip(std::string name) { _clip = std::move(name); }

    // False for a clip it does not have (with a warning) and while not active and enabled.
    bool Play();
    bool Play(std::string_view name);
    void Stop();

    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool IsPlaying(std::string_view name) const;
    // The clip started last (empty before the first play and after Stop).
    [[nodiscard]] const std::string& playingClip() const { return _playing; }
    // Seconds since the clip started (0 when none plays).
    [[nodiscard]] float time() const;

protected:
    void Start() override;
    void OnDisable() override { Stop(); }

private:
    [[nodiscard]] const AnimationClipInfo* Find(std::string_view name) const;

    std::vector<AnimationClipInfo> _clips;
    std::string _clip;
    bool _playAutomatically = false;
    std::string _playing;
    double _startedAt = 0;
};

// Registers "ClipAnimation" with the content registry. Safe to call more than once; RegisterAnimationContent
// calls it.
void RegisterClipAnimationContent();

}  // namespace engine
