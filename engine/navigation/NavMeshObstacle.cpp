/*
 * Reports an obstacle's switching on and off to its Application's State; OnDisable uses Find, so
 * switching off never creates a State just to tell it something.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/navigation/detail/State.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {

void NavMeshObstacle::OnEnable() {
    navigation_detail::State::Of(gameObject().scene().manager().application()).Started(*this);
}

void NavMeshObstacle::OnDisable() {
    if (auto* state = navigation_detail::State::Find(gameObject().scene().manager().application()))
        state->Stopped(*this);
}

}  // namespace engine
