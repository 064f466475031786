/*
 * Plays an item's pick-up line once, taking the entry from the serializer and the priority from
 * the config.
 */
#include "game/player/PickupPhrases.h"

#include "engine/core/NotNull.h"
#include "game/game_state/IPhrasePlayer.h"
#include "game/player/PickupPhrasesConfig.h"
#include "game/player/PickupPhrasesSerializer.h"

namespace MainGame::Character {

PickupPhrases::PickupPhrases(std::shared_ptr<const PickupPhrasesConfig> config,
                             std::shared_ptr<UI::IPhrasePlayer> phrasePlayer,
                             std::shared_ptr<PickupPhrasesSerializer> serializer)
    : _config(engine::NotNull(std::move(config), "config")),
      _phrasePlayer(engine::NotNull(std::move(phrasePlayer), "phrasePlayer")),
      _serializer(engine::NotNull(std::move(serializer), "serializer")) {}

void PickupPhrases::PlayPhrase(const std::string& itemId) {
    std::shared_ptr<PickupPhraseData> data;
    // Ids without an entry are skipped silently, as are lines already said.
    if (!_serializer->TryGetPhrase(itemId, data) || data->Sayed()) return;
    if (data->Phrase) (void)_phrasePlayer->TryPlay(*data->Phrase, _config->PhrasesPriority());
    // The entry is shared with the serializer's table, so setting the flag here is enough for the
    // next save to carry it.
    data->SetSayed(true);
}

}  // namespace MainGame::Character
