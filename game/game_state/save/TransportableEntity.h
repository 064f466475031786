#pragma once
// A scene object that the player or physics may move (a crate pushed aside, a board knocked down) and whose
// pose is kept between visits of its scene: SceneTransportables records it when the scene is left for
// another gameplay scene and puts it back when the scene is built again.
//
//   {"type": "TransportableEntity", "_id": "Crate:UniqueId", "_rigidbody": "Crate:Rigidbody"}
//
// Without a body the pose is read from and written to the object's transform (world space).

#include <string>

#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/UniqueId.h"
#include "game/game_state/save/EntityPosition.h"

namespace MainGame::Serialization {

class TransportableEntity final : public engine::Behaviour {
public:
    HUSH_CLONABLE(TransportableEntity)
    static void Describe(engine::Fields<TransportableEntity>& f) {
        f.Ref("_id", &TransportableEntity::_id).Ref("_rigidbody", &TransportableEntity::_rigidbody);
    }

    // The unique-id component's id; empty when there is none.
    [[nodiscard]] std::string Id() const;
    // The current world pose under Id(). An object without an id is logged as an error and still reported,
    // under the empty id.
    [[nodiscard]] EntityPosition GetPosition() const;
    // Puts the object at the pose, through its body when it has one. A height below -1000 (an object that
    // fell out of the world) is logged and ignored; exactly -1000 is applied.
    void SetPosition(const engine::Vector3& position, const engine::Quaternion& rotation);

    // Tests and tools (the editor fills these).
    void SetFields(engine::UniqueId* id, engine::Rigidbody* body) {
        _id = id;
        _rigidbody = body;
    }

private:
    engine::Ref<engine::UniqueId> _id;
    engine::Ref<engine::Rigidbody> _rigidbody;
};

}  // namespace MainGame::Serialization
