/*
 * Holds the parts of component spawning that do not depend on T, so the template in the header
 * needs only a forward declaration of ObjectTemplate.
 */
#include "game/core/spawn/SpawnedComponent.h"

#include <string>

#include "engine/content/Content.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Exception.h"
#include "engine/di/Resolver.h"

namespace MainGame::Spawn::spawn_detail {

engine::GameObject& InstantiatePlain(const engine::ObjectTemplate& original) {
    return engine::Content::Instantiate(original);
}

void NoComponent(engine::GameObject& copy, const engine::ObjectTemplate& original,
                 const std::type_info& type) {
    // The copy goes before the throw, since the caller gets no reference with which to destroy it
    // later.
    engine::DestroyImmediate(copy);
    throw engine::InvalidOperationException("The template " + original.Path() + " has no component " +
                                            engine::TypeDisplayName(type));
}

}  // namespace MainGame::Spawn::spawn_detail
