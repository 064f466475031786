#pragma once
// One cross-scene interactable with the scene chosen for it.

#include <string>
#include <utility>

#include "engine/json/RecordFields.h"

namespace MainGame::Serialization {

struct InteractionData {
    std::string Scene;  // a scene path; "" when the id has no candidate scene
    std::string Id;     // the id of the interactable's state component

    InteractionData() = default;
    InteractionData(std::string scene, std::string id) : Scene(std::move(scene)), Id(std::move(id)) {}

    friend bool operator==(const InteractionData&, const InteractionData&) = default;

    static void Describe(engine::RecordFields<InteractionData>& f) {
        f.Field("Scene", &InteractionData::Scene).Field("Id", &InteractionData::Id);
    }
};

}  // namespace MainGame::Serialization
