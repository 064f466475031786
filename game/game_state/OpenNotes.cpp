/*
 * Merges the open and close events of many notes into one flag and two events that carry the note
 * concerned.
 */
#include "game/game_state/OpenNotes.h"

namespace MainGame {

OpenNotes::OpenNotes(std::vector<std::shared_ptr<UI::INote>> notes) {
    for (auto& note : notes) {
        if (!note) continue;
        UI::INote* raw = note.get();
        _subscriptions.push_back(raw->OnStart.Connect([this, raw] { NoteOpened(*raw); }));
        _subscriptions.push_back(raw->OnEnd.Connect([this, raw] { NoteClosed(*raw); }));
        _notes.push_back(std::move(note));
    }
}

void OpenNotes::Dispose() {
    // Handlers go first, while the notes they are connected to are still held.
    _subscriptions.clear();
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
