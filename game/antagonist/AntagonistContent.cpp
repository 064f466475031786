/*
 * Gives the antagonist's C++ types the string names under which engine::Content knows them. One
 * function makes all the calls, in three kinds: components, assets, and a single value type
 * registered together with its interface. Contact, surface and animation types are left to their
 * own register functions, which are called from here. Each type is passed as a template argument,
 * so its header has to be included above.
 */
#include "game/antagonist/AntagonistContent.h"

#include "engine/content/Content.h"
#include "game/antagonist/AntagonistEarsSensor.h"
#include "game/antagonist/EnableWaypoint.h"
#include "game/antagonist/HearableSoundBehaviour.h"
#include "game/antagonist/animation/AnimationContent.h"
#include "game/antagonist/body/AgentGrab.h"
#include "game/antagonist/body/AntagonistBindings.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/indicator/AntagonistIndicatorsConfig.h"
#include "game/antagonist/indicator/AntagonistSoundIndicator.h"
#include "game/antagonist/interest/PatrolZone.h"
#include "game/antagonist/interest/SearchSpots.h"
#include "game/antagonist/interest/WayPoint.h"
#include "game/antagonist/links/AgentClimbingIK.h"
#include "game/antagonist/links/AgentLinking.h"
#include "game/antagonist/links/ClimbingLink.h"
#include "game/antagonist/links/DefaultLink.h"
#include "game/antagonist/links/HookPoint.h"
#include "game/antagonist/links/JumpingOffLink.h"
#include "game/antagonist/links/TeleportLink.h"
#include "game/antagonist/navigation/AgentMovement.h"
#include "game/antagonist/obstacles/ElectricTrap.h"
#include "game/antagonist/obstacles/PlayerWall.h"
#include "game/antagonist/skins/ChangeCharacterSkin.h"
#include "game/antagonist/skins/VazevCutsceneEmission.h"
#include "game/antagonist/speed/AntagonistSlowZone.h"
#include "game/antagonist/stats/Attentiveness.h"
#include "game/antagonist/stats/SceneStatsData.h"
#include "game/antagonist/stun/EnemyStunTrigger.h"
#include "game/antagonist/teleport/PathTeleportConfig.h"
#include "game/antagonist/zones/AntagonistTrigger.h"
#include "game/antagonist/zones/EnableTeleport.h"
#include "game/antagonist/zones/PipeInteraction.h"
#include "game/antagonist/zones/TeleportAntagonist.h"
#include "game/environment/EnvironmentContent.h"

namespace MainGame::AntagonistBrain {

// A new antagonist type needs its own line here, of the kind that fits it. The compiler checks the
// type but not the string, so a misspelt name still builds.
void RegisterAntagonistContent() {
    Environment::RegisterContactContent();
    using engine::Content;
    // The names carry no namespace: Movement::AgentMovement goes in as "AgentMovement" and
    // Links::HookPoint as "HookPoint". Two classes that share a short name in different namespaces
    // would therefore compete for one name, and one of them would need a different string.
    Content::RegisterComponent<WayPoint>("WayPoint");
    Content::RegisterComponent<PatrolZone>("PatrolZone");
    // Their Construct needs the antagonist's body and animator, which the antagonist's installer binds.
    Content::RegisterComponent<CrouchInterest>("CrouchInterest");
    Content::RegisterComponent<LookOutInterest>("LookOutInterest");
    // Its Construct needs the antagonist's ears, which a scene's installer binds.
    Content::RegisterComponent<Events::HearableSoundBehaviour>("HearableSoundBehaviour");
    // Registered as a value with IEvent as its second type, because it is an event action used
    // through that interface and not a component of its own.
    Content::RegisterValue<Events::EnableWaypoint, Events::IEvent>("EnableWaypoint");
    Content::RegisterComponent<ChangeCharacterSkin>("ChangeCharacterSkin");
    Content::RegisterComponent<VazevCutsceneEmission>("VazevCutsceneEmission");
    Content::RegisterComponent<Movement::AgentMovement>("AgentMovement");
    // Body and bindings are separate components, and the Antagonist facade reaches the first
    // through the second, so both need a name.
    Content::RegisterComponent<AntagonistBody>("AntagonistBody");
    Content::RegisterComponent<AntagonistBindings>("AntagonistBindings");
    // The bindings name the surface lookup, an environment asset.
    Environment::RegisterSurfaceContent();
    Content::RegisterComponent<Stun::EnemyStunTrigger>("EnemyStunTrigger");
    Content::RegisterComponent<Links::AgentLinking>("AgentLinking");
    // Each kind of link is registered by its concrete class; there is no common entry for them, so
    // a further kind needs a line of its own.
    Content::RegisterComponent<Links::JumpingOffLink>("JumpingOffLink");
    Content::RegisterComponent<Links::DefaultLink>("DefaultLink");
    Content::RegisterComponent<Links::TeleportLink>("TeleportLink");
    Content::RegisterComponent<Links::ClimbingLink>("ClimbingLink");
    Content::RegisterComponent<Links::HookPoint>("HookPoint");
    Content::RegisterComponent<Links::AgentClimbingIK>("AgentClimbingIK");
    Content::RegisterComponent<Body::AgentGrab>("AgentGrab");
    // Its Construct needs the antagonist's speed, which the antagonist's installer binds.
    Content::RegisterComponent<AntagonistSlowZone>("AntagonistSlowZone");
    Content::RegisterComponent<Interaction::AntagonistTrigger>("AntagonistTrigger");
    // Their Construct needs the antagonist's body, the abduction and the facade, which the scene binds.
    Content::RegisterComponent<TeleportAntagonist>("TeleportAntagonist");
    Content::RegisterComponent<EnableTeleport>("EnableTeleport");
    Content::RegisterComponent<Interaction::PipeInteraction>("PipeInteraction");
    // Traps and walls are registered as components of their own, apart from the activators that
    // AntagonistAbilities uses to clear them when the electric form ends.
    Content::RegisterComponent<Traps::ElectricTrap>("ElectricTrap");
    Content::RegisterComponent<Traps::PlayerWall>("PlayerWall");
    // From here on assets are mixed with a component: the levels, scene stats, teleport numbers
    // and indicator settings are assets, while AntagonistSoundIndicator is a component and must
    // stay registered as one.
    Content::RegisterAsset<Attentiveness>("Attentiveness");
    Content::RegisterAsset<SceneStatsData>("SceneStatsData");
    Content::RegisterAsset<PathTeleportConfig>("PathTeleportConfig");
    Content::RegisterComponent<AntagonistSoundIndicator>("AntagonistSoundIndicator");
    Content::RegisterAsset<AntagonistIndicatorsConfig>("AntagonistIndicatorsConfig");
    RegisterAntagonistAnimationContent();
}

}  // namespace MainGame::AntagonistBrain
