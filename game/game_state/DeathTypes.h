#pragma once
// How the player last died, was restored and was carried off; saved with the game state.

#include <string>

#include "engine/core/Exception.h"
#include "engine/json/Enums.h"

namespace MainGame {

enum class DeathType : int { Catch = 0, Steam = 1, Fan = 2 };
HUSH_ENUM_NAMES(DeathType, Catch, Steam, Fan)

enum class RestoreType : int { Catch = 0, Steam = 1, Fan = 2 };
HUSH_ENUM_NAMES(RestoreType, Catch, Steam, Fan)

enum class AbductionType : int { Barn = 0, Container = 1, Pit = 2 };
HUSH_ENUM_NAMES(AbductionType, Barn, Container, Pit)

// The restore that follows a death of this type: the member of the same number. A death type without a
// restore throws engine::NotImplementedException.
inline RestoreType Convert(DeathType death) {
    switch (death) {
        case DeathType::Catch:
            return RestoreType::Catch;
        case DeathType::Steam:
            return RestoreType::Steam;
        case DeathType::Fan:
            return RestoreType::Fan;
    }
    throw engine::NotImplementedException("No restore for the death type " + std::string(EnumName(death)));
}

}  // namespace MainGame

// The antagonist's animator driver's enumerations (AgentAnimator::CatchPose and so on): they live here, below
// the antagonist's area, because the game state saves the catch pose.
namespace MainGame::AgentAnimator {

// The pose of a catch cutscene.
enum class CatchPose : int {
    Catch = 0,
    Hit = 1,
    Chock = 2,
    Sit = 3,
    Barrel = 4,
    Locker = 5,
    Shoulders = 6,
    ElectricChair = 7,
    Strangulation = 8,
    Linking = 9
};
HUSH_ENUM_NAMES(CatchPose, Catch, Hit, Chock, Sit, Barrel, Locker, Shoulders, ElectricChair, Strangulation,
                Linking)

// The antagonist's look-around animations.
enum class InteractionPose : int {
    LookAround = 0,
    CrouchLook = 1,
    LookAroundFast = 2,
    LookOutLeft = 3,
    LookOutRight = 4,
    Eats = 5
};
HUSH_ENUM_NAMES(InteractionPose, LookAround, CrouchLook, LookAroundFast, LookOutLeft, LookOutRight, Eats)

// The antagonist's stun animations, one for each kind of stun.
enum class StunPose : int { Brick = 0, StickyTrap = 1, SleepingSpray = 2 };
HUSH_ENUM_NAMES(StunPose, Brick, StickyTrap, SleepingSpray)

}  // namespace MainGame::AgentAnimator
