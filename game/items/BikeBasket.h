#pragma once
// A basket of several sections (BasketSection spots). With an item in the hands the player aims at the
// basket as a whole, which lays the item into the first free section the item may go to; with empty hands
// the player takes items off single sections. The basket switches between the two as the player picks up
// and lets go (Activate / Deactivate), and when the location's story state has been set up.
//
//   {"type": "BikeBasket", "_segments": ["Basket/Front:BasketSection", "Basket/Back:BasketSection"],
//    "_startInteraction": [...], "_invalidInteraction": [...], "_fullBasket": [...]}

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/Plot.h"
#include "game/interaction/EnvironmentInteraction.h"
#include "game/player/Player.h"

namespace MainGame::Items {

class BasketSection;
class Item;

class BikeBasket final : public Interaction::EnvironmentInteraction {
public:
    HUSH_CLONABLE(BikeBasket)
    static void Describe(engine::Fields<BikeBasket>& f);

    BikeBasket() = default;
    // Copies the editor data; listeners stay with the original.
    BikeBasket(const BikeBasket& other);

    // Raised after a section took the held item.
    engine::Event<> OnReceiveItem;

    // Called by the container.
    void Construct(std::shared_ptr<Character::Player> player,
                   std::shared_ptr<States::GameProgress::Plot> plot);

    // Lays the actor's item into the first empty section whose storage type the item's preset allows and
    // which then holds it; a section that refuses it is passed over. `basketFull` is true exactly when every
    // section holds an item and none took this one.
    [[nodiscard]] bool TryStore(Character::Player& actor, bool& basketFull);
    // Hands full: the basket is the target, its sections are not.
    void Activate(Item& item);
    // Hands empty: the sections that hold an item are the targets, the basket is not.
    void Deactivate(Item& item);
    void Initialize();
    // Destroys every section's item and makes every section unavailable.
    void Clear();

    // Tests and tools (the editor fills these).
    void SetSegments(const std::vector<BasketSection*>& segments);
    void SetEvents(Events::EventList start, Events::EventList invalid, Events::EventList full);

protected:
    void OnInteract(Character::Player& actor) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Subscribe();
    void Unsubscribe();
    void ToSections();

    std::vector<engine::Ref<BasketSection>> _segments;
    Events::EventList _startInteraction;
    Events::EventList _invalidInteraction;
    Events::EventList _fullBasket;
    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<States::GameProgress::Plot> _plot;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::Items
