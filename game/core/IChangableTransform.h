#pragma once
// A world pose that may also be placed from outside (teleports, restores).

#include "game/core/ITransform.h"

namespace MainGame::AntagonistBrain::Movement {

class IChangableTransform : public ITransform {
public:
    virtual void SetPosition(const engine::Vector3& position) = 0;
    virtual void SetRotation(const engine::Quaternion& rotation) = 0;
    virtual void SetPositionAndRotation(const engine::Vector3& position,
                                        const engine::Quaternion& rotation) = 0;
};

}  // namespace MainGame::AntagonistBrain::Movement
