#pragma once
// The physics settings asset ("type": "PhysicsSettings"), applied at start-up by Physics::ApplySettings:
//
//   {"type": "PhysicsSettings",
//    "layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "Interaction", ...],
//    "ignoredCollisions": [["Player", "Push"], ["Projectile", "Player"]],
//    "gravity": [0, -9.81, 0], "queriesHitTriggers": true}
//
// "layers" names slot i with its i-th entry ("" leaves a slot unnamed; slots past the list are unnamed);
// "ignoredCollisions" lists the pairs of layers whose colliders never touch (every other pair does). The
// defaults, which a default-constructed value holds, are the game's layers in fixed slots:
//
//   0 Default, 1 TransparentFX, 2 Ignore Raycast, 4 Water, 5 UI, 6 Interaction, 7 InteractionView,
//   8 Projectile, 9 Door, 10 Transparent, 11 Movable, 12 Overlay, 13 ClimbingPeak, 14 InvisibleWall,
//   15 Player, 16 CharacterOnly, 17 Push, 18 KnockTrigger, 19 Enemy, 20 LadderGeometry

#include <string>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

template <class T>
class Fields;

class PhysicsSettings {
public:
    std::vector<std::string> layers = {
        "Default",      "TransparentFX",   "Ignore Raycast", "",       "Water",         "UI",
        "Interaction",  "InteractionView", "Projectile",     "Door",   "Transparent",   "Movable",
        "Overlay",      "ClimbingPeak",    "InvisibleWall",  "Player", "CharacterOnly", "Push",
        "KnockTrigger", "Enemy",           "LadderGeometry"};
    std::vector<std::vector<std::string>> ignoredCollisions;
    Vector3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;

    static void Describe(Fields<PhysicsSettings>& f);
};

}  // namespace engine
