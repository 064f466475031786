#pragma once
// A kind of ground and its footstep clips. For now a surface is written inside the surface manager that
// knows it: which collider tag it belongs to and the clips a step on it may play.
//
//   {"name": "Wood", "_tag": "Wood", "_stepsSounds": ["Audio/Step1", "Audio/Step2"]}

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Fields.h"

namespace MainGame::Environment {

class SurfaceData {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static void Describe(engine::Fields<SurfaceData>& f) {
        f.Field("name", &SurfaceData::_name)
            .Field("_tag", &SurfaceData::_tag)
            .Asset("_stepsSounds", &SurfaceData::_stepsSounds);
    }

    SurfaceData() = default;
    SurfaceData(std::string name, std::string tag, std::vector<Clip> stepsSounds)
        : _name(std::move(name)), _tag(std::move(tag)), _stepsSounds(std::move(stepsSounds)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const std::string& Tag() const { return _tag; }

    // A uniformly random step clip into `clip`; false (and `clip` left alone) without any. Null entries
    // (clips that did not load) count as none.
    bool TryGetRandomStepSound(Clip& clip) const;

private:
    std::string _name;
    std::string _tag;
    std::vector<Clip> _stepsSounds;
};

}  // namespace MainGame::Environment
