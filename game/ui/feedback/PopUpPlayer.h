#pragma once
// Timed pop-ups: a small panel with one line of text that fades in over the current screen, stays for the
// settings' PopUpDuration of real seconds (so it works while the game is paused) and fades out. One pop-up
// shows at a time: a request while one shows is dropped, its text never replaces the shown one.
//
// Content ("type": "PopUpPageView"): "_fader" (the panel's CanvasFader; real-time fades want its
// "_ignoreTimeScale"), "_text" (the label).

#include <memory>
#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/animation/CanvasFader.h"

namespace MainGame::Data {
class OtherGameSettings;
}

namespace MainGame::UI {

class PopUpPageView : public engine::Behaviour {
public:
    PopUpPageView() = default;
    PopUpPageView(Animations::CanvasFader& fader, engine::Text& text) : _fader(fader), _text(text) {}
    HUSH_CLONABLE(PopUpPageView)
    void OnCloned(const engine::CloneMap& map) override;

    void SetText(const std::string& text);
    // Fade the panel in with input, or out without; each completes when its fade ends (a cancelled token
    // stops the fade where it is).
    engine::Task<> Open(engine::CancellationToken token = {});
    engine::Task<> Close(engine::CancellationToken token = {});

    static void Describe(engine::Fields<PopUpPageView>& f) {
        f.Ref("_fader", &PopUpPageView::_fader).Ref("_text", &PopUpPageView::_text);
    }

private:
    [[nodiscard]] Animations::CanvasFader& Fader() const;

    engine::Ref<Animations::CanvasFader> _fader;
    engine::Ref<engine::Text> _text;
};

class PopUpPlayer {
public:
    // engine::ArgumentNullException without settings. A pop-up view destroyed meanwhile shows nothing.
    PopUpPlayer(engine::Ref<PopUpPageView> popUp, std::shared_ptr<const Data::OtherGameSettings> settings);
    // Ends a running sequence where it is.
    ~PopUpPlayer();
    PopUpPlayer(const PopUpPlayer&) = delete;
    PopUpPlayer& operator=(const PopUpPlayer&) = delete;

    // A pop-up shows; callers ignore input meanwhile.
    [[nodiscard]] bool IsAnimating() const { return _isAnimating; }

    // Shows `text` for PopUpDuration real seconds. While a pop-up shows it completes at once and starts
    // nothing, so the shown panel is never reopened.
    engine::Task<> Animate(std::string text);
    // Shows `text` until `task` completes (its error reaches the caller, after the pop-up is free again).
    // While a pop-up shows it completes at once: the text is not shown, the task runs on by itself.
    engine::Task<> Animate(std::string text, engine::Task<> task);
    // Opens the panel, waits `durationSeconds` of real time and closes it.
    engine::Task<> WaitAnimation(float durationSeconds);

private:
    engine::Ref<PopUpPageView> _popUp;
    std::shared_ptr<const Data::OtherGameSettings> _settings;
    // Cancelled when we go: the running sequence stops and nothing of ours is touched after.
    std::unique_ptr<engine::CancellationTokenSource> _life =
        std::make_unique<engine::CancellationTokenSource>();
    bool _isAnimating = false;
};

}  // namespace MainGame::UI
