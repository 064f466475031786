/*
 * Keeps a set of billboards in step with the nickname in BillboardsLogo. The constructor and the
 * nickname event both lead to SetLogo, which looks the logo up once and then paints each billboard
 * that still exists.
 */
#include "game/ui/billboards/BillboardsSetter.h"

#include <string>
#include <utility>

#include "engine/core/NotNull.h"
#include "game/environment/Billboard.h"
#include "game/ui/billboards/BillboardsLogo.h"

namespace MainGame::Billboards {

BillboardsSetter::BillboardsSetter(std::shared_ptr<BillboardsLogo> logo,
                                   std::vector<engine::Ref<Environment::Billboard>> billboards)
    : _logo(engine::NotNull(std::move(logo), "logo")), _billboards(std::move(billboards)) {
    // The event reports only later changes, so a nickname stored earlier is painted here. An empty
    // one leaves the billboards as they are.
    if (!_logo->Nickname().empty()) SetLogo();
    _nicknameChanged = _logo->OnNicknameChanged.Connect([this] { SetLogo(); });
}

void BillboardsSetter::Dispose() {
    _nicknameChanged.Reset();
}

void BillboardsSetter::SetLogo() {
    std::string material;
    const bool found = _logo->TryGetLogoByNickname(material);
    // Copied: a billboard's text may be the nickname being replaced.
    const std::string nickname = _logo->Nickname();
    for (const auto& ref : _billboards) {
        auto* billboard = ref.Get();
        if (!billboard) continue;
        if (found) {
            // The empty text replaces a nickname shown before, which would otherwise stay beside
            // the logo.
            SetBillboardData(*billboard, material, "");
        } else {
            SetBillboardData(*billboard, _logo->DefaultMaterial(), nickname);
        }
    }
}

void BillboardsSetter::SetBillboardData(Environment::Billboard& billboard, std::string_view material,
                                        std::string_view text) {
    billboard.SetMaterial(material);
    billboard.SetText(text);
}

}  // namespace MainGame::Billboards
