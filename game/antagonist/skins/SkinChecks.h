#pragma once
// Checks of the skin components' editor data, so bad content names the component and the field.

#include <string>
#include <string_view>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace MainGame::AntagonistBrain::SkinChecks {

// The object `ref` points at; InvalidOperationException naming `owner` and `field` when unset or destroyed.
template <class T>
T& Required(const engine::Ref<T>& ref, const engine::Component& owner, std::string_view type,
            std::string_view field) {
    if (T* target = ref.Get()) return *target;
    throw engine::InvalidOperationException(
        engine::Format("{0} on \"{1}\": {2} is not set or was destroyed", type, owner.name(), field));
}

// ArgumentOutOfRangeException naming `owner` and `field` when `index` is no material slot of `renderer`.
inline void CheckSlot(const engine::Renderer& renderer, int index, const engine::Component& owner,
                      std::string_view type, std::string_view field) {
    if (index >= 0 && index < renderer.materialCount()) return;
    throw engine::ArgumentOutOfRangeException(
        engine::Format("{0} on \"{1}\": {2} {3} is outside the {4} material slots of \"{5}\"", type,
                       owner.name(), field, index, renderer.materialCount(), renderer.name()));
}

}  // namespace MainGame::AntagonistBrain::SkinChecks
