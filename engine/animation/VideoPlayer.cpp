/*
 * Models preparation by storing the clock reading of the first Prepare and comparing later
 * readings with it.
 */
#include "engine/animation/VideoPlayer.h"

#include <cmath>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

double VideoPlayer::Now() const {
    return gameObject().scene().manager().application().GetClock().realtimeSinceStartup;
}

void VideoPlayer::Prepare() {
    if (_preparedSince >= 0) return;
    _preparedSince = Now();
}

bool VideoPlayer::isPrepared() const {
    // The negated test also rejects NaN, and an infinite time never gets ready; started at 10.0
    // with 0.5, it is prepared from 10.5.
    if (_preparedSince < 0 || !(_prepareTime >= 0) || !std::isfinite(_prepareTime)) return false;
    return Now() - _preparedSince >= _prepareTime;
}

void RegisterVideoContent() {
    Content::RegisterComponent<VideoPlayer>("VideoPlayer");
}

}  // namespace engine
