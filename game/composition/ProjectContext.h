#pragma once
// The project-wide container: built once per process before the first scene's container, it outlives every
// scene. Its configuration installers run before BootstrapInstaller.

#include <memory>

#include "engine/di/Container.h"
#include "game/composition/BootstrapInstaller.h"

namespace CompositeRoot {

class ProjectContext {
public:
    explicit ProjectContext(BootstrapData data = BootstrapData::Defaults());
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    // Installs the bindings and creates the eager services (the state file is read and progress loaded here).
    void Build();
    engine::Container& Container() { return *_container; }

private:
    BootstrapData _data;
    std::unique_ptr<engine::Container> _container;
};

}  // namespace CompositeRoot
