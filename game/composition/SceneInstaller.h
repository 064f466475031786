#pragma once
// A location scene's own services: its plot initializer, items and state services, pause, sounds, options,
// the clear time, vibrations.

#include <memory>

#include "engine/content/Fields.h"
#include "engine/content/SceneContext.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/composition/LevelStarter.h"
#include "game/core/audio/SoundBehaviour.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/ui/feedback/PopUpPlayer.h"
#include "game/ui/feedback/VibrationDatas.h"
#include "game/ui/hud/SelectGraphics.h"

namespace CompositeRoot {

class SceneInstaller final : public engine::MonoInstaller {
public:
    static void Describe(engine::Fields<SceneInstaller>& f) {
        f.Ref("_starter", &SceneInstaller::_starter)
            .Ref("_graphics", &SceneInstaller::_graphics)
            .Ref("_phraseSound", &SceneInstaller::_phraseSound)
            .Ref("_itemsParent", &SceneInstaller::_itemsParent)
            .Ref("_travelAnimation", &SceneInstaller::_travelAnimation)
            .Ref("_popUp", &SceneInstaller::_popUp)
            .Asset("_vibrationDatas", &SceneInstaller::_vibrationDatas);
    }
    void InstallBindings() override;

    engine::Ref<MainGame::Scenes::LevelStarter> _starter;
    engine::Ref<MainGame::UI::SelectGraphics> _graphics;
    // The speaker of the player's voice lines, bound as ISoundPlayer (null when the scene has none, as the
    // other optional fields here).
    engine::Ref<MainGame::Audio::SoundBehaviour> _phraseSound;
    // Where the items made at run time go (and go back to when dropped); none puts them at the scene's root.
    engine::Ref<engine::Transform> _itemsParent;
    // The vibrations of the player's moves; without them the moves do not vibrate (with a warning).
    std::shared_ptr<const MainGame::Vibrations::VibrationDatas> _vibrationDatas;
    // The travel cutscene (a cutscene player); a scene without one travels at once.
    engine::Ref<MainGame::Cutscenes::CutScenePlayer> _travelAnimation;
    // The timed pop-up's page; without one a pop-up only waits.
    engine::Ref<MainGame::UI::PopUpPageView> _popUp;

private:
    void BindInitializer();
    void BindItemsServices();
    void BindTransportables();
    void BindPause();
    void BindPopUp();
    void BindSounds();
    void BindTravel();
    void BindGameOptions();
    void BindTimersUpdate();
    void BindUtils();
};

}  // namespace CompositeRoot
