/*
 * Names interaction types and shows a contact as a log line plus two rays from its point. Contacts
 * given through the interface are first turned into a plain record, so both logging calls share
 * one path.
 */
#include "game/environment/collision_effects/data/KnockDebugger.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/render/DebugDraw.h"

namespace Knock::KnockDebugger {

std::string_view InteractionTypeToString(std::int32_t type) {
    switch (type) {
        case Data::InteractionData::InteractionTypeCollision:
            return "Collision";
        case Data::InteractionData::InteractionTypeSlide:
            return "Slide";
        case Data::InteractionData::InteractionTypeRoll:
            return "Roll";
        case Data::InteractionData::InteractionTypeSimple:
            return "Simple";
        default:
            return "Other";
    }
}

void LogInteraction(const Data::InteractionData& data) {
    engine::Log::Info(engine::Format("[KNOCK] {0}", data.ToString()));
    engine::Debug::DrawRay(data.Point, engine::Vector::Normalized(data.Normal), engine::Color{1, 0, 0, 1});
    // Unlike the normal, the velocity is not normalised, so this ray's length grows with speed.
    engine::Debug::DrawRay(data.Point, -data.Velocity, engine::Color{1, 1, 1, 1});
}

// The converted record is an exact match for the other overload, so this does not call itself.
void LogInteraction(const Data::IInteractionData& data) {
    LogInteraction(Data::InteractionDataUtilities::ToInteractionData(data));
}

}  // namespace Knock::KnockDebugger
