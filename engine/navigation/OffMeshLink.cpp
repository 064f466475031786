/*
 * Gives a link's ends in world space and adds the link to the State when enabled. Switching off
 * needs no call, since each navigation step collects the links anew from those that are on.
 */
#include "engine/navigation/OffMeshLink.h"

#include "engine/navigation/detail/State.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

Vector3 OffMeshLink::StartPosition() const {
    return (_start ? *_start : transform()).position();
}

Vector3 OffMeshLink::EndPosition() const {
    return (_end ? *_end : transform()).position();
}

void OffMeshLink::OnCloned(const CloneMap& map) {
    Behaviour::OnCloned(map);
    map.Remap(_start);
    map.Remap(_end);
}

void OffMeshLink::OnEnable() {
    navigation_detail::State::Of(gameObject().scene().manager().application()).AddLink(*this);
}

}  // namespace engine
