#pragma once
// A physics material: how a collider's surface rubs and bounces. Against a collider with a material, one
// without counts as the default material (friction 0.6, bounciness 0, both averaged). Two colliders without
// any material keep the world's long-standing contact: friction 0.25, no bounce (the scenes were tuned on
// it).
//
// Where two colliders touch, each value is combined from both sides' materials by a combine mode; when the
// sides ask for different modes, the one later in the list wins (Average < Minimum < Multiply < Maximum).
// The solver has one friction coefficient per contact: it takes the dynamic friction; the static friction
// is kept for callers that read it.
//
// Every material (loaded or made in code) has its own instance id (engine::Asset): positive, 32 bits, never
// shared with another asset or a scene object, so callers may key tables by it (0 stands for "no material").
// A copy is a new material with a new id. Values changed after a collider took the material apply to contacts
// that begin afterwards.
//
// Content (asset "type": "PhysicMaterial"): "name", "dynamicFriction", "staticFriction", "bounciness",
// "frictionCombine", "bounceCombine" (combine modes by name).

#include <cstdint>
#include <string>

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "engine/json/Enums.h"

namespace engine {

enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };
HUSH_ENUM_NAMES(PhysicMaterialCombine, Average, Minimum, Multiply, Maximum)

// `a` and `b` combined as `mode` says.
[[nodiscard]] inline float CombinePhysicValues(float a, float b, PhysicMaterialCombine mode) {
    switch (mode) {
        case PhysicMaterialCombine::Minimum:
            return a < b ? a : b;
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return a > b ? a : b;
        case PhysicMaterialCombine::Average:
            break;
    }
    return (a + b) * 0.5f;
}

// The mode two sides use together: the later of the two.
[[nodiscard]] constexpr PhysicMaterialCombine CombineModeOf(PhysicMaterialCombine a,
                                                            PhysicMaterialCombine b) {
    return static_cast<int>(a) > static_cast<int>(b) ? a : b;
}

class PhysicMaterial : public Asset {
public:
    PhysicMaterial() = default;
    explicit PhysicMaterial(std::string name) : _name(std::move(name)) {}
    PhysicMaterial(const PhysicMaterial& other)
        : Asset(other),
          _name(other._name),
          _dynamicFriction(other._dynamicFriction),
          _staticFriction(other._staticFriction),
          _bounciness(other._bounciness),
          _frictionCombine(other._frictionCombine),
          _bounceCombine(other._bounceCombine) {}
    PhysicMaterial& operator=(const PhysicMaterial&) = delete;

    [[nodiscard]] const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Kept at 0 or more.
    [[nodiscard]] float dynamicFriction() const { return _dynamicFriction; }
    void SetDynamicFriction(float value) { _dynamicFriction = value > 0 ? value : 0; }
    [[nodiscard]] float staticFriction() const { return _staticFriction; }
    void SetStaticFriction(float value) { _staticFriction = value > 0 ? value : 0; }
    // 0 (no bounce) to 1 (keeps all its speed); kept in that range.
    [[nodiscard]] float bounciness() const { return _bounciness; }
    void SetBounciness(float value) { _bounciness = value < 0 ? 0 : (value > 1 ? 1 : value); }
    [[nodiscard]] PhysicMaterialCombine frictionCombine() const { return _frictionCombine; }
    void SetFrictionCombine(PhysicMaterialCombine mode) { _frictionCombine = mode; }
    [[nodiscard]] PhysicMaterialCombine bounceCombine() const { return _bounceCombine; }
    void SetBounceCombine(PhysicMaterialCombine mode) { _bounceCombine = mode; }

    // Refuses negative frictions and a bounciness outside 0..1.
    void CheckContent(FieldReader& reader) const;

    static void Describe(Fields<PhysicMaterial>& f) {
        f.Field("name", &PhysicMaterial::_name)
            .Field("dynamicFriction", &PhysicMaterial::_dynamicFriction)
            .Field("staticFriction", &PhysicMaterial::_staticFriction)
            .Field("bounciness", &PhysicMaterial::_bounciness)
            .Field("frictionCombine", &PhysicMaterial::_frictionCombine)
            .Field("bounceCombine", &PhysicMaterial::_bounceCombine);
    }

private:
    std::string _name;
    float _dynamicFriction = 0.6f;
    float _staticFriction = 0.6f;
    float _bounciness = 0;
    PhysicMaterialCombine _frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine _bounceCombine = PhysicMaterialCombine::Average;
};

}  // namespace engine
