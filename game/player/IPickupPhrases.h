#pragma once
// Says an item's first-pick-up line, once per item.

#include <string>

namespace MainGame::Character {

class IPickupPhrases {
public:
    virtual ~IPickupPhrases() = default;
    virtual void PlayPhrase(const std::string& id) = 0;
};

}  // namespace MainGame::Character
