#pragma once
// Paints the billboards with the current nickname, at once when one is already set and then on every
// change: every billboard, in order, shows the streamer's logo with no text, or the default material with
// the nickname as text.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/environment/Billboard.h"

namespace MainGame::Billboards {

class BillboardsLogo;

class BillboardsSetter final : public engine::IDisposable {
public:
    BillboardsSetter(std::shared_ptr<BillboardsLogo> logo,
                     std::vector<engine::Ref<Environment::Billboard>> billboards);
    BillboardsSetter(const BillboardsSetter&) = delete;
    BillboardsSetter& operator=(const BillboardsSetter&) = delete;

    void Dispose() override;
    void SetLogo();
    // The material first, then the text; a billboard destroyed meanwhile is passed over.
    static void SetBillboardData(Environment::Billboard& billboard, std::string_view material,
                                 std::string_view text);

private:
    std::shared_ptr<BillboardsLogo> _logo;
    std::vector<engine::Ref<Environment::Billboard>> _billboards;
    engine::Subscription _nicknameChanged;
};

}  // namespace MainGame::Billboards
