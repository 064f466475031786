#include "game/game_state/OpenNotes.h"

namespace MainGame {

OpenNotes::OpenNotes(std::vector<std::shared_ptr<UI::INote>> notes) {
    for (auto& note : notes) {
        if (!note) continue;
        UI::INote* raw = note.get();
        NoteTokens tokens{std::move(note), {}, {}};
        tokens.start = raw->OnStart.Subscribe([this, raw] { NoteOpened(*raw); });
        tokens.end = raw->OnEnd.Subscribe([this, raw] { NoteClosed(*raw); });
        _notes.push_back(std::move(tokens));
    }
}

OpenNotes::~OpenNotes() {
    Dispose();
}

void OpenNotes::Dispose() {
    if (_disposed) return;
    _disposed = true;
    for (NoteTokens& tokens : _notes) {
        tokens.note->OnStart.Unsubscribe(tokens.start);
        tokens.note->OnEnd.Unsubscribe(tokens.end);
    }
    _notes.clear();
}

void OpenNotes::NoteOpened(UI::INote& note) {
    _isNoteOpened = true;
    OnNoteOpened.Invoke(note);
}

void OpenNotes::NoteClosed(UI::INote& note) {
    _isNoteOpened = false;
    OnNoteClosed.Invoke(note);
}

}  // namespace MainGame
