#pragma once
// Whether a note is open. Follows every note of the scene; one flag serves them all, so closing any note
// clears it.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/game_state/INote.h"

namespace MainGame {

class OpenNotes final : public engine::IDisposable {
public:
    explicit OpenNotes(std::vector<std::shared_ptr<UI::INote>> notes = {});
    OpenNotes(const OpenNotes&) = delete;
    OpenNotes& operator=(const OpenNotes&) = delete;

    // Raised after IsNoteOpened has changed.
    engine::Event<UI::INote&> OnNoteOpened;
    engine::Event<UI::INote&> OnNoteClosed;

    void NoteOpened(UI::INote& note);
    void NoteClosed(UI::INote& note);
    [[nodiscard]] bool IsNoteOpened() const { return _isNoteOpened; }

    void Dispose() override;

private:
    std::vector<std::shared_ptr<UI::INote>> _notes;
    bool _isNoteOpened = false;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame
