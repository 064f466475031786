#pragma once
// The base of asset types that need an identity as a key (a physics material in a lookup table, an effect
// asset in a pairing key). The id is set when the asset object is made: a loaded asset is cached by path, so
// it keeps its id while the cache holds it; an asset made in code has one too. A copy is another asset with a
// new id (assignment keeps each side's own). Ids come from the counter of scene objects, so no asset shares
// an id with a scene object.

#include <cstdint>

#include "engine/scene/Object.h"

namespace engine {

class Asset {
public:
    Asset() : _instanceId(NewInstanceID()) {}
    Asset(const Asset&) : _instanceId(NewInstanceID()) {}
    Asset& operator=(const Asset&) { return *this; }

    [[nodiscard]] std::int32_t GetInstanceID() const { return _instanceId; }

private:
    std::int32_t _instanceId;
};

}  // namespace engine
