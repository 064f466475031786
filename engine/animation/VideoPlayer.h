#pragma once
// A video that a cutscene shows. Nothing is decoded: the player only models how long a video takes to get
// ready, which is what its scenes wait for. Prepare() starts it; it is prepared once `prepareTime` seconds
// of the loop's real clock have passed (real time, so a paused game does not hold a video back). A
// negative `prepareTime` never gets ready, for content and tests of a stuck video.
//
//   {"type": "VideoPlayer", "prepareTime": 0.5}

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

class VideoPlayer final : public Behaviour {
public:
    VideoPlayer() = default;
    // A copy has the designer data, not the preparation.
    VideoPlayer(const VideoPlayer& other) : Behaviour(other), _prepareTime(other._prepareTime) {}
    VideoPlayer& operator=(const VideoPlayer&) = delete;
    HUSH_CLONABLE(VideoPlayer)

    static void Describe(Fields<VideoPlayer>& f) { f.Field("prepareTime", &VideoPlayer::_prepareTime); }

    [[nodiscard]] float prepareTime() const { return _prepareTime; }
    void SetPrepareTime(float seconds) { _prepareTime = seconds; }

    // Starts preparing; while preparing or prepared it does nothing.
    void Prepare();
    [[nodiscard]] bool isPreparing() const { return _preparedSince >= 0 && !isPrepared(); }
    [[nodiscard]] bool isPrepared() const;

private:
    [[nodiscard]] double Now() const;

    float _prepareTime = 0.5f;
    double _preparedSince = -1;  // the real time Prepare() was called; -1 before
};

void RegisterVideoContent();

}  // namespace engine
