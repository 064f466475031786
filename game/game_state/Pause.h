#pragma once
// Whether the game is paused: follows the in-game pages and the notes that pause, stops scaled game time
// while paused and frees the cursor on PC. One object per gameplay scene.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/game_state/UIPageChanger.h"

class PlatformSettings;

namespace MainGame {
class ContinuousControl;
class OpenNotes;
namespace UI {
class INote;
}
}  // namespace MainGame

namespace CompositeRoot {

class Pause final : public engine::IDisposable {
public:
    // Each source may be null (a pause driven only by SetPause and Unpause): without a continuous control
    // pausing is always allowed, without notes none is open, without platform settings the cursor is left
    // alone.
    explicit Pause(std::shared_ptr<MainGame::UI::UIPageChanger> pageChanger = nullptr,
                   std::shared_ptr<MainGame::ContinuousControl> continuousControl = nullptr,
                   std::shared_ptr<MainGame::OpenNotes> openNotes = nullptr,
                   std::shared_ptr<const PlatformSettings> platformSettings = nullptr);
    ~Pause() override;
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

    // Raised after each real change of IsPause by SetPause or Unpause.
    engine::Event<> OnPauseChanged;

    [[nodiscard]] bool IsPause() const { return _isPause; }

    // Time scale 0 and the cursor shown; nothing when already paused.
    void SetPause();
    // Time scale 1 and the cursor hidden; nothing when not paused or while a note is open.
    void Unpause();

    // Leaves the scene running (time scale 1) without raising OnPauseChanged.
    void Dispose() override;

private:
    void ChangePage(MainGame::UI::GamePageType type);
    void NoteOpened(MainGame::UI::INote& note);
    void NoteClosed(MainGame::UI::INote& note);
    void ShowCursor() const;
    void HideCursor() const;

    std::shared_ptr<MainGame::UI::UIPageChanger> _pageChanger;
    std::shared_ptr<MainGame::ContinuousControl> _continuousControl;
    std::shared_ptr<MainGame::OpenNotes> _openNotes;
    std::shared_ptr<const PlatformSettings> _platformSettings;
    bool _isPC = false;
    bool _isPause = false;
    bool _disposed = false;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace CompositeRoot
