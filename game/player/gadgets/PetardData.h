#pragma once
// A petard box's record as designers fill it in; the petard code itself reads nothing of it.

#include <string>

#include "engine/content/Fields.h"

namespace MainGame::Character {

struct PetardData {
    std::string TrackerId;
    int Charges = 0;

    static void Describe(engine::Fields<PetardData>& f) {
        f.Field("TrackerId", &PetardData::TrackerId).Field("Charges", &PetardData::Charges);
    }
};

}  // namespace MainGame::Character
