/*
 * Connects held items to the puzzle objects they work on by double dispatch: the target's static
 * type picks the TryApplyTo overload, and the item's own class picks the override that runs. That
 * override forwards to one operation on the target, handing over the player where the operation
 * takes one. The items neither keep nor change state of their own here, so whatever follows from
 * the use is up to the target.
 */
#include "game/puzzles/PuzzleItems.h"

#include "engine/content/Content.h"
#include "engine/content/FieldReaders.h"
#include "game/puzzles/ItemTargetProps.h"
#include "game/puzzles/PuzzleTargets.h"

namespace MainGame::Items {

// The result is fixed: true says that this pairing of item and target exists, not that CutOff
// changed anything. A caller that needs the outcome has to look at the target.
bool BoltCutterItem::TryApplyTo(Interaction::Chains& target, Character::Player& actor) {
    target.CutOff(actor);
    return true;
}

// The book and the photo reach the same target type through separate operations, which is how it
// tells them apart; the item itself is not passed.
bool BookSymbolsItem::TryApplyTo(Interaction::YsoldeInvestigationInteraction& target,
                                 Character::Player& actor) {
    target.AddBook(actor);
    return true;
}

bool BoomboxItem::TryApplyTo(Interaction::TableInteraction& target, Character::Player& actor) {
    target.AddBoombox(actor);
    return true;
}

bool CanisterGasolineItem::TryApplyTo(Interaction::Pump& target, Character::Player& actor) {
    target.AddCanister(actor);
    return true;
}

// Works on GasolineTank, while CanisterGasolineItem works on Pump. Both targets name their
// operation AddCanister, so the parameter type alone keeps the two uses apart.
bool EmptyCanister::TryApplyTo(Interaction::GasolineTank& target, Character::Player& actor) {
    target.AddCanister(actor);
    return true;
}

bool FotoSymbolsItem::TryApplyTo(Interaction::YsoldeInvestigationInteraction& target,
                                 Character::Player& actor) {
    target.AddPhoto(actor);
    return true;
}

bool FuseItem::TryApplyTo(Interaction::FuseBox& target, Character::Player& actor) {
    target.AddFuse(actor);
    return true;
}

bool GreaseItem::TryApplyTo(Interaction::StuckZipper& target, Character::Player& actor) {
    target.AddGrease(actor);
    return true;
}

bool GunpowderItem::TryApplyTo(Interaction::CircusCannon& target, Character::Player& actor) {
    target.AddGunpowder(actor);
    return true;
}

// Heal takes no player, but the parameter has to stay for the signature to override the base's
// virtual overload.
bool HealingBandageItem::TryApplyTo(Interaction::YsoldeBeforeCureInteraction& target,
                                    Character::Player& /*actor*/) {
    target.Heal();
    return true;
}

bool RustRemoverItem::TryApplyTo(Interaction::PlateValves& target, Character::Player& /*actor*/) {
    target.Cleaning();
    return true;
}

bool SawItem::TryApplyTo(Interaction::BurntTree& target, Character::Player& /*actor*/) {
    target.CutDown();
    return true;
}

bool SickleItem::TryApplyTo(Interaction::ReedBeds& target, Character::Player& /*actor*/) {
    target.CutOff();
    return true;
}

bool StatueBallItem::TryApplyTo(Interaction::CircusCannon& target, Character::Player& actor) {
    target.AddBall(actor);
    return true;
}

bool SteelCableItem::TryApplyTo(Interaction::Fan& target, Character::Player& /*actor*/) {
    target.Stop();
    return true;
}

bool ToadstoolsItem::TryApplyTo(Interaction::Cauldron& target, Character::Player& actor) {
    target.AddToadstools(actor);
    return true;
}

bool ValveItem::TryApplyTo(Interaction::PipeNoValve& target, Character::Player& actor) {
    target.AddValve(actor);
    return true;
}

bool WreathForYsolItem::TryApplyTo(Interaction::YsoldeBeforeCureInteraction& target,
                                   Character::Player& /*actor*/) {
    target.AddGift();
    return true;
}

// Needs its own overload because the two targets are distinct final classes, neither of which
// converts to the other.
bool WreathForYsolItem::TryApplyTo(Interaction::YsoldeInvestigationInteraction& target,
                                   Character::Player& /*actor*/) {
    target.AddGift();
    return true;
}

// The string is the name a kind is registered under and is independent of the C++ identifier, so
// renaming a class does not by itself change it. A new kind needs a line here as well as its
// class.
void RegisterPuzzleItems() {
    using engine::Content;
    Content::RegisterComponent<BoltCutterItem>("BoltCutterItem");
    Content::RegisterComponent<BookSymbolsItem>("BookSymbolsItem");
    Content::RegisterComponent<BoomboxItem>("BoomboxItem");
    Content::RegisterComponent<CanisterGasolineItem>("CanisterGasolineItem");
    Content::RegisterComponent<EmptyCanister>("EmptyCanister");
    Content::RegisterComponent<FotoSymbolsItem>("FotoSymbolsItem");
    Content::RegisterComponent<FuseItem>("FuseItem");
    Content::RegisterComponent<GreaseItem>("GreaseItem");
    Content::RegisterComponent<GunpowderItem>("GunpowderItem");
    Content::RegisterComponent<HealingBandageItem>("HealingBandageItem");
    Content::RegisterComponent<RustRemoverItem>("RustRemoverItem");
    Content::RegisterComponent<SawItem>("SawItem");
    Content::RegisterComponent<SickleItem>("SickleItem");
    Content::RegisterComponent<StatueBallItem>("StatueBallItem");
    Content::RegisterComponent<SteelCableItem>("SteelCableItem");
    Content::RegisterComponent<ToadstoolsItem>("ToadstoolsItem");
    Content::RegisterComponent<ValveItem>("ValveItem");
    Content::RegisterComponent<WreathForYsolItem>("WreathForYsolItem");
}

}  // namespace MainGame::Items
