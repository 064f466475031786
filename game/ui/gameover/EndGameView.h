#pragma once
// The end-of-game view, shown when the story is completed, with the run's clear time. For now it records
// what it is asked and completes at once: it logs its opening ("End game view: 1h 2m 5s") and its closing,
// and its menu button (pressed by its owner: a test, a script) leaves the scene through ExitScene's
// CompleteGame. The view's look, music, rating and sharing come with the in-game pages.
//
// Content: {"type": "EndGameView"}; the scene binds an ExitScene for it.

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/game_state/ExitScene.h"

namespace MainGame::UI {

class EndGameView final : public engine::Behaviour {
public:
    EndGameView() = default;
    // A copy has no run: closed, nothing recorded.
    EndGameView(const EndGameView& other) : engine::Behaviour(other) {}
    EndGameView& operator=(const EndGameView&) = delete;
    HUSH_CLONABLE(EndGameView)
    static void Describe(engine::Fields<EndGameView>&) {}

    void Construct(std::shared_ptr<ExitScene> exitScene) { _exitScene = std::move(exitScene); }

    // Shows the view with the play time in seconds; nothing when it is already open.
    engine::Task<> Open(float gameTime);
    // Hides it; it stays marked open, since the scene is being left. Nothing when it is not open.
    engine::Task<> Close();
    // From the first Open on.
    [[nodiscard]] bool IsOpened() const { return _isOpened; }

    // The menu button: once, starts ExitScene::CompleteGame (not awaited; its error goes to the log).
    void EndGame();

    // What was shown: the time of the Open that opened the view, whether it has been closed since.
    [[nodiscard]] float GameTime() const { return _gameTime; }
    [[nodiscard]] bool Closed() const { return _closed; }
    // "{0}h {1}m {2}s": whole hours (not wrapped into days), minutes and seconds, truncated.
    [[nodiscard]] static std::string FormatTime(float seconds);

private:
    std::shared_ptr<ExitScene> _exitScene;
    float _gameTime = 0;
    bool _isOpened = false;
    bool _closed = false;
    bool _ending = false;
};

}  // namespace MainGame::UI
