/*
 * Keeps the playing clip as a name and a start time, with no per-frame update: each query looks
 * the name up again and compares the clock with the start. Reaching the end changes no state, so
 * the name stays until Stop or another Play.
 */
#include "engine/animation/ClipAnimation.h"

#include <cmath>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

float Length(const AnimationClipInfo& clip) {
    // A length of 0 makes a clip that does not loop finished at once, as 0 < 0 fails in isPlaying.
    return std::isfinite(clip.length) && clip.length > 0 ? clip.length : 0.0f;
}

}  // namespace

void ClipAnimation::AddClip(AnimationClipInfo clip) {
    for (auto& existing : _clips) {
        if (existing.name == clip.name) {
            // Replacing the playing clip keeps its start time; the new length and loop flag apply
            // from the next query.
            existing = std::move(clip);
            return;
        }
    }
    _clips.push_back(std::move(clip));
}

const AnimationClipInfo* ClipAnimation::Find(std::string_view name) const {
    for (const auto& clip : _clips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

bool ClipAnimation::Play() {
    return Play(_clip);
}

bool ClipAnimation::Play(std::string_view name) {
    if (!isActiveAndEnabled()) return false;
    if (!Find(name)) {
        Log::Warning("ClipAnimation " + gameObject().name() + ": no clip named \"" + std::string(name) +
                     "\"");
        return false;
    }
    _playing = std::string(name);
    _startedAt = Time::Current().time;
    return true;
}

void ClipAnimation::Stop() {
    _playing.clear();
    _startedAt = 0;
}

float ClipAnimation::time() const {
    if (_playing.empty()) return 0;
    // Subtracts as doubles before narrowing, which keeps small differences exact late in a long
    // run.
    return static_cast<float>(Time::Current().time - _startedAt);
}

bool ClipAnimation::isPlaying() const {
    if (_playing.empty()) return false;
    const AnimationClipInfo* clip = Find(_playing);
    if (!clip) return false;  // removed while it played
    // With length 0.8 started at 10, this holds at 10.5 and fails at 10.8.
    return clip->loop || Time::Current().time - _startedAt < Length(*clip);
}

bool ClipAnimation::IsPlaying(std::string_view name) const {
    return _playing == name && isPlaying();
}

void ClipAnimation::Start() {
    if (_playAutomatically && !_clip.empty()) Play();
}

void RegisterClipAnimationContent() {
    Content::RegisterComponent<ClipAnimation>("ClipAnimation");
}

}  // namespace engine
