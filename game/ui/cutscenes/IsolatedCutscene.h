#pragma once
// A scene that is nothing but a cutscene between two locations: it plays the scene's timeline and loads the
// next scene when the timeline stops, by itself or skipped (the skip button, back, pause). With a video the
// timeline first holds on its first frame until the video is ready, at most `_prepareTimeout` seconds of
// scaled time; skipping is ignored meanwhile.
//
//   {"type": "IsolatedCutscene", "_playableDirector": "Cutscene:PlayableDirector", "_nextScene": "lair",
//    "_skip": "Hud/Skip:Button", "_videoPlayer": "Cutscene/Video:VideoPlayer", "_prepareTimeout": 3}
//
// The next scene is loaded once, and only for a stop while both the director and this component are
// active and enabled: a director stopped by its scene going (a quit, an unload) loads nothing.

#include <memory>

#include "engine/animation/PlayableDirector.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/content/SceneReference.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/AsyncExtensions.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/SoundsData.h"
#include "game/player/InputSystem.h"

namespace MainGame::Cutscenes {

class IsolatedCutscene final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<IsolatedCutscene>& f) {
        f.Ref("_playableDirector", &IsolatedCutscene::_playableDirector)
            .Field("_nextScene", &IsolatedCutscene::_nextScene)
            .Ref("_skip", &IsolatedCutscene::_skip)
            .Ref("_videoPlayer", &IsolatedCutscene::_videoPlayer)
            .Field("_prepareTimeout", &IsolatedCutscene::_prepareTimeout);
    }

    IsolatedCutscene() = default;
    // A copy has the designer data, not the run or the services.
    IsolatedCutscene(const IsolatedCutscene& other);
    IsolatedCutscene& operator=(const IsolatedCutscene&) = delete;
    HUSH_CLONABLE(IsolatedCutscene)
    void OnCloned(const engine::CloneMap& map) override;

    void Construct(std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
                   std::shared_ptr<Data::Sounds::SoundsData> soundsData,
                   std::shared_ptr<Input::InputSystem> inputSystem);

    // Only while the timeline plays: jumps it to its end, which stops it.
    void Skip();
    // The timeline stopped: the next scene, with no animation and no callback.
    void NexScene(engine::PlayableDirector& timeline);

    // The timeline runs and may be skipped.
    [[nodiscard]] bool Playing() const { return _playing; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> StartRoutine(engine::CancellationToken token);

    engine::Ref<engine::PlayableDirector> _playableDirector;
    engine::SceneReference _nextScene;
    engine::Ref<engine::Button> _skip;
    engine::Ref<engine::VideoPlayer> _videoPlayer;
    float _prepareTimeout = 3;

    std::shared_ptr<Scenes::SceneTransfer> _sceneTransfer;
    std::shared_ptr<Data::Sounds::SoundsData> _soundsData;
    std::shared_ptr<Input::InputSystem> _inputSystem;
    bool _playing = false;
    bool _loading = false;
    Extensions::Async::AsyncExtensions::Source _token;
    engine::Subscription _stopped;
    engine::Subscription _skipClick;
    engine::Subscription _back;
    engine::Subscription _pause;
};

}  // namespace MainGame::Cutscenes
