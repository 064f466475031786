#pragma once
// The petard box in the player's hand: one launch at a time raises the box into view showing the charges,
// throws the next petard, and lowers and hides the box again. IsLaunching is true from the raise until a
// second after the throw, so a new launch may start while the box is still going down (it then goes up
// again from where it is). The backpack checks IsLaunching before it spends a charge.

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/player/gadgets/PetardsLauncher.h"

namespace MainGame::Character {

class CameraMotion;
class DropPetard;
struct PetardsConfig;

class PetardsHandler final : public engine::IDisposable {
public:
    // Puts the box under `petardsParent` at the local pose of `petardsPointDown`.
    PetardsHandler(std::shared_ptr<const PetardsConfig> config, std::shared_ptr<DropPetard> dropPetard,
                   std::shared_ptr<CameraMotion> cameraMotion, PetardsLauncher& launcher,
                   engine::Transform* petardsParent, engine::Transform& petardsPointUp,
                   engine::Transform& petardsPointDown);
    ~PetardsHandler() override;
    PetardsHandler(const PetardsHandler&) = delete;
    PetardsHandler& operator=(const PetardsHandler&) = delete;

    // IsLaunching changed.
    engine::Event<> OnLaunchingChanged;
    [[nodiscard]] bool IsLaunching() const { return _isLaunching; }

    // `charges`: the petards in the box before this one is used. Ignored while launching.
    void Activate(int charges);
    void Dispose() override;

private:
    engine::Task<> Launch(int charges, engine::CancellationToken token);
    void SetLaunching(bool launching);

    std::shared_ptr<const PetardsConfig> _config;
    std::shared_ptr<DropPetard> _dropPetard;
    std::shared_ptr<CameraMotion> _cameraMotion;
    engine::Ref<PetardsLauncher> _launcher;
    engine::Ref<engine::Transform> _petardsPointUp;
    engine::Ref<engine::Transform> _petardsPointDown;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    bool _isLaunching = false;
};

}  // namespace MainGame::Character
