/*
 * Holds the current nickname and asks the streamers' collection for its material on each request,
 * with nothing cached.
 */
#include "game/ui/billboards/BillboardsLogo.h"

#include <utility>

#include "engine/core/NotNull.h"
#include "game/game_state/data/StreamersCollection.h"

namespace MainGame::Billboards {

BillboardsLogo::BillboardsLogo(std::shared_ptr<const Data::StreamersCollection> streamers)
    : _streamers(engine::NotNull(std::move(streamers), "streamers")) {}

void BillboardsLogo::SetNickname(std::string nickname) {
    _nickname = std::move(nickname);
    // Raised after the store, so listeners read the new nickname; setting an equal one raises it
    // too.
    OnNicknameChanged.Invoke();
}

const std::string& BillboardsLogo::DefaultMaterial() const {
    return _streamers->DefaultMaterial();
}

bool BillboardsLogo::TryGetLogoByNickname(std::string& material) const {
    return _streamers->TryGetMaterialBy(_nickname, material);
}

}  // namespace MainGame::Billboards
