#pragma once
// The hero's comment on an item's first pick-up: said once per item over the whole run, the flag kept in
// the progress record "PickupPhrases".

#include <memory>
#include <string>

#include "game/player/IPickupPhrases.h"

namespace MainGame::UI {
class IPhrasePlayer;
}

namespace MainGame::Character {

class PickupPhrasesConfig;
class PickupPhrasesSerializer;

class PickupPhrases final : public IPickupPhrases {
public:
    PickupPhrases(std::shared_ptr<const PickupPhrasesConfig> config,
                  std::shared_ptr<UI::IPhrasePlayer> phrasePlayer,
                  std::shared_ptr<PickupPhrasesSerializer> serializer);

    // An unsaid entry of `itemId` asks for its line and is marked said whether or not the line was accepted.
    // An entry loaded without a line (its item left the asset) plays nothing and is marked said all the same.
    void PlayPhrase(const std::string& itemId) override;

private:
    std::shared_ptr<const PickupPhrasesConfig> _config;
    std::shared_ptr<UI::IPhrasePlayer> _phrasePlayer;
    std::shared_ptr<PickupPhrasesSerializer> _serializer;
};

}  // namespace MainGame::Character
