#pragma once
// The general story cutscene. When it takes the camera it may re-anchor the timeline's reference point, put
// its first virtual camera where the player looks from, move the player to where the scene leaves them, and
// put its last virtual camera where the gameplay camera will be, so the scene starts and ends on the
// player's view. It may be suppressed while the player's death animation plays, and may end with a return
// animation (a camera return, say).
//
// Placements: anchoring parents a transform under another at zero local position and identity local
// rotation; copying sets its world position and rotation to the other's. Both do nothing when the moved
// transform is absent.

#include <memory>

#include "engine/content/Fields.h"
#include "engine/json/Enums.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/presentation/cutscenes/Cutscene.h"

namespace MainGame {
class KillPlayer;
}
namespace MainGame::Character {
class Player;
}

namespace MainGame::Cutscenes {

enum class MoveFrom { Player = 0, Target = 1 };
HUSH_ENUM_NAMES(MoveFrom, Player, Target)

class DefaultCutScene : public Cutscene {
public:
    static void Describe(engine::Fields<DefaultCutScene>& f) {
        f.Base<Cutscene>()
            .Field("_returnAnimation", &DefaultCutScene::_returnAnimation)
            .Field("_playIfDeathAnimation", &DefaultCutScene::_playIfDeathAnimation)
            .Ref("_return", &DefaultCutScene::_return)
            .Field("_moveToPlayer", &DefaultCutScene::_moveToPlayer)
            .Ref("_lastCamera", &DefaultCutScene::_lastCamera)
            .Field("_lastFrom", &DefaultCutScene::_lastFrom)
            .Ref("_firstCamera", &DefaultCutScene::_firstCamera)
            .Field("_moveFrom", &DefaultCutScene::_moveFrom)
            .Ref("_startPosition", &DefaultCutScene::_startPosition)
            .Field("_changeNullPoint", &DefaultCutScene::_changeNullPoint)
            .Field("_nullPointFrom", &DefaultCutScene::_nullPointFrom)
            .Ref("_nullTarget", &DefaultCutScene::_nullTarget)
            .Ref("_nullPoint", &DefaultCutScene::_nullPoint)
            .Field("_movePlayerAfterCutscene", &DefaultCutScene::_movePlayerAfterCutscene)
            .Ref("_endPlayerPosition", &DefaultCutScene::_endPlayerPosition);
    }

    // The cutscene's own services (the kill service, the player, the camera controller), each when the scene
    // has it, beside the base's Construct: the container calls both. Without a kill service the cutscene
    // always plays; without a player nothing is placed.
    void Inject(engine::Resolver& resolver);

    // Which fields the inspector shows; no effect in play.
    [[nodiscard]] bool DrawStartCameraPosition() const { return _moveFrom == MoveFrom::Target; }
    [[nodiscard]] bool DrawLastCameraTransform() const { return _moveToPlayer; }
    [[nodiscard]] bool DrawNullTarget() const {
        return _changeNullPoint && _nullPointFrom == MoveFrom::Target;
    }

protected:
    engine::Task<> ExtentionAnimation(engine::CancellationToken token) override;
    bool PlayingCondition() override;
    void OnBrainActivated() override;
    void OnBrainDeactivated() override;
    void OnExtentionStoped() override;

private:
    bool _returnAnimation = false;
    bool _playIfDeathAnimation = true;
    engine::Ref<Animations::BaseAnimation> _return;
    bool _moveToPlayer = false;
    engine::Ref<engine::Transform> _lastCamera;
    MoveFrom _lastFrom = MoveFrom::Player;
    engine::Ref<engine::Transform> _firstCamera;
    MoveFrom _moveFrom = MoveFrom::Player;
    engine::Ref<engine::Transform> _startPosition;
    bool _changeNullPoint = false;
    MoveFrom _nullPointFrom = MoveFrom::Player;
    engine::Ref<engine::Transform> _nullTarget;
    engine::Ref<engine::Transform> _nullPoint;
    bool _movePlayerAfterCutscene = false;
    engine::Ref<engine::Transform> _endPlayerPosition;

    std::shared_ptr<KillPlayer> _killPlayer;
    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<Character::CameraMotion> _cameraMotion;
};

}  // namespace MainGame::Cutscenes
