#include "engine/navigation/Navigation.h"

#include "engine/content/Content.h"
#include "engine/navigation/NavMeshObstacle.h"

namespace engine {

void Navigation::RegisterContent() {
    Content::RegisterComponent<NavMeshObstacle>("NavMeshObstacle");
}

void NavMeshObstacle::Describe(Fields<NavMeshObstacle>& f) {
    f.Field("shape", &NavMeshObstacle::_shape)
        .Field("center", &NavMeshObstacle::_center)
        .Field("size", &NavMeshObstacle::_size)
        .Field("carving", &NavMeshObstacle::_carving);
}

}  // namespace engine
