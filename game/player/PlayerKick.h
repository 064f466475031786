#pragma once
// Knocks loose objects tagged "Kick" away when the player runs into them.

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace MainGame::Character {

class PlayerKick final : public engine::Behaviour {
public:
    HUSH_CLONABLE(PlayerKick)
    static void Describe(engine::Fields<PlayerKick>& f) {
        f.Field("_layerMask", &PlayerKick::_layerMask)
            .Field("_kickForce", &PlayerKick::_kickForce)
            .Field("_upDirection", &PlayerKick::_upDirection);
    }

    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    int _layerMask = 0;
    float _kickForce = 0;
    float _upDirection = 0;
};

}  // namespace MainGame::Character
