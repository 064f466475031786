#pragma once
// Starts a gameplay scene: frame rate and screen sleep, the default input mode and the scene's music when it
// is created; the player and the antagonist at their spawns and the story plot when the scene starts.

#include <memory>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/di/Resolver.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/game_state/IPlotInitializer.h"

namespace MainGame::Character {
class Player;
}
namespace MainGame::AntagonistBrain {
class Antagonist;
}
namespace MainGame::Audio {
class SoundsPlayer;
}
namespace MainGame::Data::Sounds {
class SoundsData;
}
namespace MainGame::Input {
class InputSystem;
}

namespace MainGame::Scenes {

class SceneTransfer;

class LevelStarter final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LevelStarter>& f) {
        f.Field("_fps", &LevelStarter::_fps).Ref("PlotInitializer", &LevelStarter::PlotInitializer);
    }

    void Construct(std::shared_ptr<Character::Player> player,
                   std::shared_ptr<AntagonistBrain::Antagonist> antagonist,
                   std::shared_ptr<SceneTransfer> transfer,
                   engine::Named<Audio::SoundsPlayer, "GameplayMusic"> soundPlayer,
                   std::shared_ptr<Data::Sounds::SoundsData> soundsData,
                   std::shared_ptr<Input::InputSystem> inputSystem);

    // The application went to the background (true) or came back; losing focus counts as going.
    engine::Event<bool> OnApplicationPaused;

    int _fps = 60;
    engine::Ref<States::IPlotInitializer> PlotInitializer;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<AntagonistBrain::Antagonist> _antagonist;
    std::shared_ptr<SceneTransfer> _transfer;
    std::shared_ptr<Audio::SoundsPlayer> _soundPlayer;
    std::shared_ptr<Data::Sounds::SoundsData> _soundsData;
    std::shared_ptr<Input::InputSystem> _inputSystem;
    engine::Subscription _paused, _focused;
};

}  // namespace MainGame::Scenes
