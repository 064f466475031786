#pragma once
// The player's firecrackers in flight: each thrown petard slides out of the box, flies, and on its fuse
// explodes where it is, which distracts the antagonist (OnExploded, LastExplodedPosition). A scripted scene
// can also set one off at a point (ExplodeAtPoint): the same distraction, no effect and no object.
//
// One shared cancellation for all petards in flight: disposing drops them without a blast.

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/math/Types.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"

namespace MainGame::Character {

class CameraMotion;
class Petard;
class PetardFactory;
struct PetardTransformData;
struct PetardsConfig;

class DropPetard final : public engine::IDisposable {
public:
    // Without a factory only ExplodeAtPoint works (a location whose player carries no petard box).
    DropPetard();
    DropPetard(std::shared_ptr<const PetardsConfig> config, std::shared_ptr<PetardFactory> petardFactory,
               const CameraMotion& cameraMotion);
    ~DropPetard() override;
    DropPetard(const DropPetard&) = delete;
    DropPetard& operator=(const DropPetard&) = delete;

    engine::Event<engine::Vector3> OnExploded;

    // Zero before the first explosion; kept until the next one.
    [[nodiscard]] engine::Vector3 LastExplodedPosition() const { return _lastExplodedPosition; }

    // Throws a copy of that petard of the box; it explodes on its own fuse.
    void Drop(const PetardTransformData& petardData);
    // Sets LastExplodedPosition, then raises OnExploded(position).
    void ExplodeAtPoint(const engine::Vector3& position);
    void Dispose() override;

private:
    engine::Task<> WaitExplode(Petard* flying, engine::CancellationToken token);

    std::shared_ptr<const PetardsConfig> _config;
    std::shared_ptr<PetardFactory> _petardFactory;
    engine::Ref<engine::Camera> _camera;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    engine::Vector3 _lastExplodedPosition{0, 0, 0};
};

}  // namespace MainGame::Character
