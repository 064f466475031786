/*
 * Brings a gameplay scene up in three stages: Construct keeps the injected services, Awake
 * prepares the screen, input and music and connects to the application's signals, and Start places
 * the characters and hands over to the plot. Most services are tested before use, so a missing one
 * skips its step instead of stopping the level.
 */
#include "game/composition/LevelStarter.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/Antagonist.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/SoundsData.h"
#include "game/player/InputSystem.h"
#include "game/player/Player.h"
#include "game/presentation/audio/SoundsPlayer.h"

namespace MainGame::Scenes {

void LevelStarter::Construct(std::shared_ptr<Character::Player> player,
                             std::shared_ptr<AntagonistBrain::Antagonist> antagonist,
                             std::shared_ptr<SceneTransfer> transfer,
                             engine::Named<Audio::SoundsPlayer, "GameplayMusic"> soundPlayer,
                             std::shared_ptr<Data::Sounds::SoundsData> soundsData,
                             std::shared_ptr<Input::InputSystem> inputSystem) {
    _player = std::move(player);
    _antagonist = std::move(antagonist);
    _transfer = std::move(transfer);
    _soundPlayer = soundPlayer.Get();
    _soundsData = std::move(soundsData);
    _inputSystem = std::move(inputSystem);
    // The scale is set by a static call, not on this object, so a value left by earlier code would
    // otherwise carry into this level.
    engine::Time::SetTimeScale(1);
}

void LevelStarter::Awake() {
    engine::Screen::SetTargetFrameRate(_fps);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    if (_inputSystem && _inputSystem->Initialized())
        _inputSystem->MoveToState(Input::InputSystem::InputType::Default);
    Data::Sounds::SoundsData::Clip music;
    // Missing sounds data or a missing transfer ends in the same error as a scene without music. A
    // missing player alone passes quietly.
    if (_soundsData && _transfer && _soundsData->TryGetMusicByScene(_transfer->CurrentScene(), music)) {
        if (_soundPlayer) _soundPlayer->PlayWithFade(music, _soundsData->SmoothDuration(), true);
    } else {
        engine::Log::Error("Cannot get music for this scene");
    }
    auto& app = engine::Application::Current();
    // Both signals feed one event, with focus inverted: hasFocus false is raised as true. If both
    // fire for one switch, listeners get the same value twice.
    _paused = app.applicationPaused.Connect([this](bool paused) { OnApplicationPaused.Invoke(paused); });
    _focused =
        app.applicationFocused.Connect([this](bool hasFocus) { OnApplicationPaused.Invoke(!hasFocus); });
}

void LevelStarter::Start() {
    States::IPlotInitializer* initializer = PlotInitializer.Get();
    if (!initializer) {
        engine::Log::Error("The level has no plot initializer", this);
        return;
    }
    // The characters are placed before Initialize, so the plot begins with them at their spawns. A
    // null spawn leaves its character where it stands.
    if (States::ISpawnPlacer* spawns = initializer->SpawnPlacer()) {
        if (engine::Transform* spawn = spawns->GetPlayerSpawn(); spawn && _player)
            _player->SetPositionAndRotation(spawn->position(), spawn->rotation());
        if (engine::Transform* spawn = spawns->GetAntagonistSpawn(); spawn && _antagonist)
            _antagonist->SetPositionAndRotation(*spawn);
    }
    initializer->Initialize();
}

void LevelStarter::OnDestroy() {
    // The lambdas hold a raw `this`, so neither may stay connected once the component is gone.
    _paused.Reset();
    _focused.Reset();
}

}  // namespace MainGame::Scenes
