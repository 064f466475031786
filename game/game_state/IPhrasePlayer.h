#pragma once
// The one gate every voice line of the hero goes through. The player of the lines belongs to the user
// interface's area, above those that ask it.

namespace MainGame::Data::Phrases {
class PhraseData;
}

namespace MainGame::UI {

class IPhrasePlayer {
public:
    virtual ~IPhrasePlayer() = default;
    // Starts the line unless something more important refuses it; true when it plays.
    virtual bool TryPlay(const Data::Phrases::PhraseData& phrase, int priority) = 0;
    // Cuts the line that plays, if any, and hides its subtitle; the next line of any priority may start.
    virtual void StopPhrase() = 0;
};

}  // namespace MainGame::UI
