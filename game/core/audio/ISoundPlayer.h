#pragma once
// A speaker in the scene: what voice lines, phrase notifications, scene event actions and props play their
// clips through.

#include <limits>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace MainGame::Audio {

class ISoundPlayer {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    virtual ~ISoundPlayer() = default;

    // A non-interrupting PlaySound would be heard now.
    [[nodiscard]] virtual bool CanPlay() const = 0;
    // The clip once, over whatever plays, whether or not CanPlay.
    virtual void PlayShot(const Clip& clip) = 0;
    // The clip (none: the speaker's own) after `delay` seconds of game time, looping or not; ignored when it
    // does not interrupt and CanPlay is false. `maxLength` caps, in seconds, how long the clip counts as
    // playing.
    virtual void PlaySound(const Clip& clip, float delay = 0, bool loop = false, bool interrupt = false,
                           float maxLength = std::numeric_limits<float>::max()) = 0;
    virtual void Stop() = 0;
};

}  // namespace MainGame::Audio
