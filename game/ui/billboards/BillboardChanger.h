#pragma once
// Takes the billboards' nickname from a text input: every applied text becomes the nickname.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/ui/interactions/InputInteraction.h"

namespace MainGame::Billboards {

class BillboardsLogo;

class BillboardChanger final : public engine::IDisposable {
public:
    BillboardChanger(std::shared_ptr<BillboardsLogo> logo, Interaction::InputInteraction& input);
    BillboardChanger(const BillboardChanger&) = delete;
    BillboardChanger& operator=(const BillboardChanger&) = delete;

    void Dispose() override;
    // The same as the logo's SetNickname.
    void OnInput(const std::string& nickname);

private:
    std::shared_ptr<BillboardsLogo> _logo;
    engine::Ref<Interaction::InputInteraction> _input;
    engine::Subscription _applyInput;
};

}  // namespace MainGame::Billboards
