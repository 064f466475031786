/*
 * Forwards each text applied in the input to BillboardsLogo, through a subscription that lasts
 * until Dispose.
 */
#include "game/ui/billboards/BillboardChanger.h"

#include <utility>

#include "engine/core/NotNull.h"
#include "game/ui/billboards/BillboardsLogo.h"
#include "game/ui/interactions/InputInteraction.h"

namespace MainGame::Billboards {

BillboardChanger::BillboardChanger(std::shared_ptr<BillboardsLogo> logo, Interaction::InputInteraction& input)
    : _logo(engine::NotNull(std::move(logo), "logo")), _input(&input) {
    // The lambda captures this, so the subscription must not outlive the object; _applyInput holds
    // it for that reason.
    _applyInput = input.OnApplyInput.Connect([this](const std::string& nickname) { OnInput(nickname); });
}

void BillboardChanger::Dispose() {
    _applyInput.Reset();
}

void BillboardChanger::OnInput(const std::string& nickname) {
    _logo->SetNickname(nickname);
}

}  // namespace MainGame::Billboards
