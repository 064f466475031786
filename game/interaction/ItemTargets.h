#pragma once
// The scene props a held item can be applied to, one TryApplyTo slot each on InteractableEntity. The
// workbench lives in game/items, the others in game/puzzles; a new kind of target needs a new slot.

namespace MainGame::Interaction {

class Workbench;
class YsoldeBeforeCureInteraction;
class YsoldeInvestigationInteraction;
class BurntTree;
class FuseBox;
class ReedBeds;
class CircusCannon;
class Fan;
class PipeNoValve;
class PlateValves;
class GasolineTank;
class Pump;
class StuckZipper;
class Chains;
class Cauldron;
class TableInteraction;
class BoomboxInteraction;

}  // namespace MainGame::Interaction
