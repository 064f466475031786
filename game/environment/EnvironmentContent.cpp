/*
 * Ties the string names used in content to the C++ types of the environment area.
 * RegisterEnvironmentContent covers everything here: besides its own list it runs the surface and
 * contact functions, which other areas can also call alone, and the registration functions of the
 * knock area and of CargoMovement. The functions keep no state of their own; what they enter goes
 * into engine::Content.
 */
#include "game/environment/EnvironmentContent.h"

#include "engine/content/Content.h"
#include "game/environment/Billboard.h"
#include "game/environment/BoxExpansion.h"
#include "game/environment/ReplaceItems.h"
#include "game/environment/SurfaceData.h"
#include "game/environment/SurfaceEffect.h"
#include "game/environment/SurfaceIdentifier.h"
#include "game/environment/SurfaceManager.h"
#include "game/environment/cargo/CargoCart.h"
#include "game/environment/cargo/CargoMovement.h"
#include "game/environment/cargo/CargoSound.h"
#include "game/environment/cargo/CargoStorage.h"
#include "game/environment/collision_effects/interactions/audio/KnockAudioInteraction.h"
#include "game/environment/collision_effects/interactions/audio/KnockAudioSource.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecal.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalInteraction.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalManager.h"
#include "game/environment/collision_effects/interactions/particles/KnockParticleInteraction.h"
#include "game/environment/collision_effects/interactions/particles/KnockParticles.h"
#include "game/environment/collision_effects/manager/KnockCoreContent.h"
#include "game/environment/collision_effects/triggers/KnockOnTrigger.h"
#include "game/environment/collision_effects/triggers/KnockParticleCollisionTrigger.h"
#include "game/environment/collision_effects/triggers/KnockSlideAndRollTrigger.h"
#include "game/environment/collision_effects/triggers/KnockTriggerContent.h"
#include "game/environment/contact/ItemTrigger.h"
#include "game/environment/contact/ProjectileTrigger.h"
#include "game/environment/doors/AutoLockingDoor.h"
#include "game/environment/doors/SwitcherCloseTimer.h"
#include "game/environment/locks/DisposableDoor.h"
#include "game/environment/locks/KeyInteraction.h"
#include "game/environment/locks/Lock.h"
#include "game/environment/locks/LockedDoor.h"
#include "game/environment/locks/OpeningThrow.h"
#include "game/environment/locks/UnlockableDoor.h"
#include "game/environment/movers/MovableBehaviour.h"
#include "game/environment/movers/MovableLadder.h"
#include "game/environment/movers/MovePlayerInteration.h"
#include "game/environment/render_zones/RenderersDisabledZone.h"
#include "game/environment/render_zones/RenderersEnabledZone.h"
#include "game/environment/zones/CageTrigger.h"
#include "game/environment/zones/DeepWaterZone.h"
#include "game/environment/zones/DisposablePlayerTrigger.h"
#include "game/player/Ladder.h"

namespace MainGame::Environment {

// Assets and components go in through different calls. There is no guard against a second run, so
// calling this from several areas repeats the same pairs of name and type and relies on the
// registry taking them again.
void RegisterSurfaceContent() {
    engine::Content::RegisterAsset<SurfaceData>("SurfaceData");
    engine::Content::RegisterAsset<SurfaceManager>("SurfaceManager");
    engine::Content::RegisterComponent<SurfaceIdentifier>("SurfaceIdentifier");
    engine::Content::RegisterComponent<SurfaceEffect>("SurfaceEffect");
}

// Kept apart from the full list so that a caller needing just the two triggers does not also
// register doors, cargo and the rest. Both classes live in the antagonist's namespace, though
// their headers are among the environment's.
void RegisterContactContent() {
    engine::Content::RegisterComponent<AntagonistBrain::Stun::ItemTrigger>("ItemTrigger");
    engine::Content::RegisterComponent<AntagonistBrain::Stun::ProjectileTrigger>("ProjectileTrigger");
}

// Each string is the key that a content object gives as its type, as the Billboard example in its
// header does. Renaming a class leaves its key as it is, while changing the key breaks content
// written with the old one. A new component needs both its include above and a call here.
void RegisterEnvironmentContent() {
    RegisterSurfaceContent();
    engine::Content::RegisterComponent<ReplaceItems>("ReplaceItems");
    engine::Content::RegisterComponent<Billboard>("Billboard");
    engine::Content::RegisterComponent<BoxExpansion>("BoxExpansion");
    engine::Content::RegisterComponent<Interaction::MovableBehaviour>("MovableBehaviour");
    engine::Content::RegisterComponent<Interaction::MovableLadder>("MovableLadder");
    // The key repeats the class's spelling, and content has to use exactly these letters.
    engine::Content::RegisterComponent<Interaction::MovePlayerInteration>("MovePlayerInteration");
    // Keys carry no namespace: Ladder, the Utils zones and the Interaction classes share one flat
    // set of names, so a new key must not repeat one of theirs.
    engine::Content::RegisterComponent<Ladder>("Ladder");
    engine::Content::RegisterComponent<DeepWaterZone>("DeepWaterZone");
    engine::Content::RegisterComponent<DisposablePlayerTrigger>("DisposablePlayerTrigger");
    // This class, like MedicalRoomDoor further down, is declared in a header named after something
    // else, so searching the includes for its name finds nothing.
    engine::Content::RegisterComponent<TriggerPositionSetter>("TriggerPositionSetter");
    engine::Content::RegisterComponent<CageTrigger>("CageTrigger");
    engine::Content::RegisterComponent<Utils::RenderersDisabledZone>("RenderersDisabledZone");
    engine::Content::RegisterComponent<Utils::RenderersEnabledZone>("RenderersEnabledZone");
    engine::Content::RegisterComponent<Interaction::CargoCart>("CargoCart");
    engine::Content::RegisterComponent<Interaction::CargoMovement>("CargoMovement");
    engine::Content::RegisterComponent<Interaction::CargoStorage>("CargoStorage");
    engine::Content::RegisterComponent<Interaction::CargoSound>("CargoSound");
    // CargoMovement has a record type to enter apart from its component. The class does that
    // itself, so the type does not have to be named here.
    Interaction::CargoMovement::RegisterRecordType();
    RegisterContactContent();
    Knock::RegisterKnockCoreContent();
    engine::Content::RegisterComponent<Interaction::SwitcherCloseTimer>("SwitcherCloseTimer");
    engine::Content::RegisterComponent<Interaction::AutoLockingDoor>("AutoLockingDoor");
    engine::Content::RegisterComponent<Interaction::KeyInteraction>("KeyInteraction");
    engine::Content::RegisterComponent<Interaction::Lock>("Lock");
    engine::Content::RegisterComponent<Interaction::MedicalRoomDoor>("MedicalRoomDoor");
    engine::Content::RegisterComponent<Interaction::UnlockableDoor>("UnlockableDoor");
    engine::Content::RegisterComponent<Interaction::DisposableDoor>("DisposableDoor");
    engine::Content::RegisterComponent<Interaction::OpeningThrow>("OpeningThrow");
    engine::Content::RegisterComponent<Knock::Interactions::Audio::KnockAudioSource>("KnockAudioSource");
    // The knock interactions are assets, unlike the audio source, particles and decals beside
    // them. Each passes KnockInteractionBase as a second type, where the surface assets give their
    // own type alone.
    engine::Content::RegisterAsset<Knock::Interactions::Audio::KnockAudioInteraction,
                                   Knock::Interactions::KnockInteractionBase>("KnockAudioInteraction");
    engine::Content::RegisterComponent<Knock::Interactions::Particles::KnockParticles>("KnockParticles");
    engine::Content::RegisterAsset<Knock::Interactions::Particles::KnockParticleInteraction,
                                   Knock::Interactions::KnockInteractionBase>("KnockParticleInteraction");
    engine::Content::RegisterComponent<Knock::Interactions::Decals::KnockDecal>("KnockDecal");
    engine::Content::RegisterComponent<Knock::Interactions::Decals::KnockDecalManager>("KnockDecalManager");
    engine::Content::RegisterAsset<Knock::Interactions::Decals::KnockDecalInteraction,
                                   Knock::Interactions::KnockInteractionBase>("KnockDecalInteraction");
    // The 2D and 3D triggers are separate classes with separate keys, so content chooses between
    // them by the name it writes. Enter and Stay are split in the same way, which gives four keys
    // for the KnockOnTrigger classes.
    engine::Content::RegisterComponent<Knock::Triggers::KnockSlideAndRollTrigger2D>(
        "KnockSlideAndRollTrigger2D");
    engine::Content::RegisterComponent<Knock::Triggers::KnockSlideAndRollTrigger3D>(
        "KnockSlideAndRollTrigger3D");
    engine::Content::RegisterComponent<Knock::Triggers::KnockOnTriggerEnter2D>("KnockOnTriggerEnter2D");
    engine::Content::RegisterComponent<Knock::Triggers::KnockOnTriggerEnter3D>("KnockOnTriggerEnter3D");
    engine::Content::RegisterComponent<Knock::Triggers::KnockOnTriggerStay2D>("KnockOnTriggerStay2D");
    engine::Content::RegisterComponent<Knock::Triggers::KnockOnTriggerStay3D>("KnockOnTriggerStay3D");
    engine::Content::RegisterComponent<Knock::Triggers::KnockParticleCollisionTrigger>(
        "KnockParticleCollisionTrigger");
    // Runs in addition to the trigger components entered above, not in place of them.
    Knock::Triggers::RegisterKnockTriggerContent();
}

}  // namespace MainGame::Environment
