/*
 * Reduces page changes, note events and direct calls to one paused flag, which drives the global
 * time scale and the cursor. Pages and notes both end in SetPause or Unpause, and these act only
 * on a real change, so overlapping requests raise OnPauseChanged once.
 */
#include "game/game_state/Pause.h"

#include "engine/core/Time.h"
#include "game/core/PlatformSettings.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/Cursor.h"
#include "game/game_state/OpenNotes.h"

namespace CompositeRoot {

Pause::Pause(std::shared_ptr<MainGame::UI::UIPageChanger> pageChanger,
             std::shared_ptr<MainGame::ContinuousControl> continuousControl,
             std::shared_ptr<MainGame::OpenNotes> openNotes,
             std::shared_ptr<const PlatformSettings> platformSettings)
    : _pageChanger(std::move(pageChanger)),
      _continuousControl(std::move(continuousControl)),
      _openNotes(std::move(openNotes)),
      _platformSettings(std::move(platformSettings)),
      _isPC(_platformSettings && _platformSettings->IsPC()) {
    // Uses _isPC, so it must stay after the member initializers.
    HideCursor();
    if (_pageChanger)
        _subscriptions.push_back(_pageChanger->OnStateChanged.Connect(
            [this](MainGame::UI::GamePageType type) { ChangePage(type); }));
    if (_openNotes) {
        _subscriptions.push_back(
            _openNotes->OnNoteOpened.Connect([this](MainGame::UI::INote& note) { NoteOpened(note); }));
        _subscriptions.push_back(
            _openNotes->OnNoteClosed.Connect([this](MainGame::UI::INote& note) { NoteClosed(note); }));
    }
}

Pause::~Pause() {
    Dispose();
}

void Pause::Dispose() {
    // The destructor calls this again; without the guard a late second call would reset the global
    // time scale after someone else had stopped it.
    if (_disposed) return;
    _disposed = true;
    _subscriptions.clear();
    _isPause = false;
    engine::Time::SetTimeScale(1);
}

void Pause::ChangePage(MainGame::UI::GamePageType type) {
    const bool canPause = !_continuousControl || _continuousControl->CanPause();
    // While pausing is forbidden, a page change is ignored in both directions unless the page
    // changer reports an application pause. _pageChanger is not null here, since its own event
    // leads to this method.
    if (!canPause && !_pageChanger->IsAppPause()) return;
    if (type != MainGame::UI::GamePageType::Game) {
        SetPause();
    } else {
        Unpause();
    }
}

void Pause::SetPause() {
    if (_isPause) return;
    _isPause = true;
    engine::Time::SetTimeScale(0);
    ShowCursor();
    OnPauseChanged.Invoke();
}

void Pause::Unpause() {
    if (!_isPause || (_openNotes && _openNotes->IsNoteOpened())) return;
    _isPause = false;
    engine::Time::SetTimeScale(1);
    HideCursor();
    OnPauseChanged.Invoke();
}

void Pause::NoteOpened(MainGame::UI::INote& note) {
    if (note.SetPause()) SetPause();
}

void Pause::NoteClosed(MainGame::UI::INote&) {
    // OpenNotes clears its flag before raising the event, so the open-note check in Unpause lets
    // this call through.
    Unpause();
}

void Pause::ShowCursor() const {
    if (_isPC) MainGame::Cursor::Show();
}

void Pause::HideCursor() const {
    if (_isPC) MainGame::Cursor::Hide();
}

}  // namespace CompositeRoot
