#pragma once
// The nickname the billboards show: a streamer's logo when the designers' collection knows the nickname
// (whatever its case), else the default material with the nickname as text. It lives as long as whoever
// holds it; no installer binds it yet.

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace MainGame::Data {
class StreamersCollection;
}

namespace MainGame::Billboards {

class BillboardsLogo {
public:
    explicit BillboardsLogo(std::shared_ptr<const Data::StreamersCollection> streamers);

    // SetNickname stored a nickname.
    engine::Event<> OnNicknameChanged;

    [[nodiscard]] const std::string& Nickname() const { return _nickname; }
    // Stores it without telling anyone.
    void SetNicknameValue(std::string nickname) { _nickname = std::move(nickname); }
    // Stores it, then OnNicknameChanged.
    void SetNickname(std::string nickname);

    [[nodiscard]] const std::string& DefaultMaterial() const;
    // The current nickname's logo material, when a streamer has that nickname.
    bool TryGetLogoByNickname(std::string& material) const;

private:
    std::shared_ptr<const Data::StreamersCollection> _streamers;
    std::string _nickname;
};

}  // namespace MainGame::Billboards
