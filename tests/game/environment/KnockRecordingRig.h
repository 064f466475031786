#pragma once
// A scene over a fresh collision-effects manager whose materials only write down the records that reach them,
// so a test reads which material (hence which object) made each record, and the record itself.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/environment/collision_effects/data/InteractionData.h"
#include "game/environment/collision_effects/manager/KnockManager.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "game/environment/collision_effects/materials/KnockMaterial.h"
#include "game/environment/collision_effects/objects/KnockObject.h"
#include "support/World.h"

namespace knock_rig {

using Knock::Data::InteractionData;
using Knock::Data::KnockMaterialComposition;
using Knock::Data::VelocityData;
using Knock::TagLibrary::KnockTagMask;

struct Received {
    const Knock::Materials::IKnockMaterial* material = nullptr;
    InteractionData data;
};

// What reached the manager and the noise, in order: "record <material>" and "noise".
using Journal = std::vector<std::string>;

// Writes down every record it is given; with a journal, also "record <name>" there.
class RecordingMaterial final : public Knock::Materials::KnockMaterialBase {
public:
    RecordingMaterial(std::vector<Received>& received, std::string name, std::int32_t tags,
                      Journal* journal = nullptr)
        : _received(&received), _journal(journal) {
        SetName(std::move(name));
        SetMaterialTagsMask(KnockTagMask(tags));
    }
    int GetInteractionResultsNonAlloc(const InteractionData& data,
                                      std::span<Knock::Interactions::IInteractionResult*>) const override {
        _received->push_back({this, data});
        if (_journal) _journal->push_back("record " + Name());
        return 0;
    }

private:
    std::vector<Received>* _received;
    Journal* _journal;
};

// A collision-effect object whose materials and velocity the test sets; its relative position is the base's
// (the point in its local space).
class ScriptedKnockObject final : public Knock::Objects::KnockObjectBase {
public:
    HUSH_CLONABLE(ScriptedKnockObject)
    std::vector<KnockMaterialComposition> composition;
    const Knock::Materials::IKnockMaterial* primary = nullptr;
    VelocityData velocity;
    int velocityQueries = 0;

    int GetMaterialCompositionNonAlloc(const engine::Vector3&,
                                       std::span<KnockMaterialComposition> results) override {
        const std::size_t n = std::min(results.size(), composition.size());
        std::copy_n(composition.begin(), n, results.begin());
        return static_cast<int>(n);
    }
    const Knock::Materials::IKnockMaterial* GetPrimaryMaterial(const engine::Vector3&) override {
        return primary;
    }
    const Knock::Materials::IKnockMaterial* GetPrimaryMaterial() override { return primary; }
    VelocityData GetVelocityDataAtPoint(const engine::Vector3&) override {
        ++velocityQueries;
        return velocity;
    }
};

// The world and the manager every rig starts from; the manager is made afresh so no test sees another's.
class KnockRecordingRig {
public:
    KnockRecordingRig() {
        Knock::KnockManagerInstance::SetInstance(nullptr);
        manager = Knock::KnockManagerInstance::GetInstance(true);
    }
    ~KnockRecordingRig() { Knock::KnockManagerInstance::SetInstance(nullptr); }
    KnockRecordingRig(const KnockRecordingRig&) = delete;
    KnockRecordingRig& operator=(const KnockRecordingRig&) = delete;

    hush_test::World world;
    Knock::KnockManager* manager = nullptr;
    std::vector<Received> received;
    std::vector<std::shared_ptr<RecordingMaterial>> materials;

protected:
    // A material kept alive as long as the rig, recording into `received` (and `journal`, given one).
    std::shared_ptr<RecordingMaterial> MakeMaterial(std::string name, std::int32_t tags,
                                                    Journal* journal = nullptr) {
        materials.push_back(std::make_shared<RecordingMaterial>(received, std::move(name), tags, journal));
        return materials.back();
    }
};

}  // namespace knock_rig
