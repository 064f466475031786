/*
 * Ties the type names written in scene content to the throw target components that get built for
 * them.
 */
#include "game/presentation/throw_targets/ThrowTargetsContent.h"

#include "engine/content/Content.h"
#include "game/presentation/throw_targets/Hive.h"
#include "game/presentation/throw_targets/HiveContact.h"
#include "game/presentation/throw_targets/PushCollectable.h"
#include "game/presentation/throw_targets/VentDrop.h"
#include "game/presentation/throw_targets/WeakFence.h"

namespace MainGame::Interaction {

void RegisterThrowTargetsContent() {
    using engine::Content;
    // Each string has to match the "type" value in the content, so renaming one means changing the
    // scenes that use it. ThrowContact is absent because it is abstract.
    Content::RegisterComponent<Hive>("Hive");
    Content::RegisterComponent<HiveContact>("HiveContact");
    Content::RegisterComponent<WeakFence>("WeakFence");
    Content::RegisterComponent<VentDrop>("VentDrop");
    Content::RegisterComponent<PushCollectable>("PushCollectable");
}

}  // namespace MainGame::Interaction
