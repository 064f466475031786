/*
 * Owns the project's root container: construction only creates it empty, and Build fills it from
 * the stored bootstrap data.
 */
#include "game/core/composition/ProjectContext.h"

#include "game/core/Json.h"

namespace CompositeRoot {

ProjectContext::ProjectContext(BootstrapData data)
    : _data(std::move(data)), _container(std::make_unique<engine::Container>()) {}

ProjectContext::~ProjectContext() {
    // Disposal at process end, newest-created first.
    _container.reset();
}

void ProjectContext::Build() {
    // Comes before the container work, so installers already find JSON set up.
    Utils::Serialization::Json::Initialize();
    _container->Install<BootstrapInstaller>(_data);
    _container->Build();
}

}  // namespace CompositeRoot
