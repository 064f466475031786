/*
 * Turns contact records and velocities into log text, flattens a contact held behind the interface
 * into a plain record, and works out how fast a spinning body moves at a given point. The record's
 * text takes its type name from KnockDebugger, whose logging in turn calls ToString and the
 * flattening here, so the two files depend on each other.
 */
#include "game/environment/collision_effects/data/InteractionData.h"

#include "engine/core/Format.h"
#include "engine/math/Math.h"
#include "game/environment/collision_effects/data/KnockDebugger.h"

namespace Knock::Data {

namespace {
// The fallback text is static because a reference is returned; a local string would be gone before
// the caller read it.
const std::string& DataObjectName(const engine::Ref<engine::GameObject>& object) {
    static const std::string none = "null";
    const auto* found = object.Get();
    return found ? found->name() : none;
}
}  // namespace

std::string InteractionData::ToString() const {
    // An absent mask or priority reads as empty text.
    const std::string mask = TagMask ? std::to_string(TagMask->Value) : std::string();
    const std::string priority = PriorityOverride ? std::to_string(*PriorityOverride) : std::string();
    return engine::Format(
        "{0} >> {1} : {2} : Point - {3} : Velocity - {4} : Normal - {5} : Tag Mask - {6} : Composition Value "
        "- "
        "{7} : Priority - {8}",
        DataObjectName(ThisObject), DataObjectName(OtherObject),
        KnockDebugger::InteractionTypeToString(InteractionType), engine::Vector::ToString(Point),
        engine::Vector::ToString(Velocity), engine::Vector::ToString(Normal), mask, CompositionValue,
        priority);
}

// Reads only through the getters, so any implementation will do. A field added to the interface
// must be copied here too, or the result keeps its default.
InteractionData InteractionDataUtilities::ToInteractionData(const IInteractionData& data) {
    InteractionData copy;
    copy.InteractionType = data.GetInteractionType();
    copy.Velocity = data.GetVelocity();
    copy.Point = data.GetPoint();
    copy.Normal = data.GetNormal();
    copy.TagMask = data.GetTagMask();
    copy.CompositionValue = data.GetCompositionValue();
    copy.PriorityOverride = data.GetPriorityOverride();
    copy.ThisObject = data.GetThisObject();
    copy.OtherObject = data.GetOtherObject();
    return copy;
}

std::string VelocityData::ToString() const {
    return "[Linear Velocity=" + engine::Vector::ToString(LinearVelocity) +
           "] [TangentialVelocity=" + engine::Vector::ToString(TangentialVelocity) +
           "] [Total=" + engine::Vector::ToString(TotalPointVelocity()) + "]";
}

}  // namespace Knock::Data

namespace Knock::PhysicsUtilities {

engine::Vector3 CalculateTangentialVelocity(const engine::Vector3& point,
                                            const engine::Vector3& angularVelocity,
                                            const engine::Vector3& centerOfMass) {
    // Operand order sets the direction: spin (0, 0, 2) at a point (3, 0, 0) from the centre gives
    // (0, 6, 0), while swapped operands would give (0, -6, 0).
    return glm::cross(angularVelocity, point - centerOfMass);
}

}  // namespace Knock::PhysicsUtilities
