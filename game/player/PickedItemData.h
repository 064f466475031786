#pragma once
// What the hands hold, as the HUD and the input read it: the item and its throwable component, if any.

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "game/interaction/IThrowable.h"

namespace MainGame::Items {
class Item;
}

namespace MainGame::Character {

class PickedItemData {
public:
    // None once the item has been destroyed.
    [[nodiscard]] Items::Item* Item() const { return _life ? _item : nullptr; }
    [[nodiscard]] Interaction::IThrowable* Throwable() const { return _throwable.Get(); }
    [[nodiscard]] bool HasItem() const { return Item() != nullptr; }
    [[nodiscard]] bool IsThrowable() const { return Throwable() != nullptr; }
    [[nodiscard]] bool IsInteractable() const { return Throwable() != nullptr; }

    // Stores the item and looks up its throwable component. A template so that it compiles where items are
    // complete (the items area, above this one).
    template <class TItem>
    void SetItem(TItem* item) {
        if (!item) {
            Clear();
            return;
        }
        _item = item;
        _life = engine::Ref<engine::Object>(static_cast<engine::Object*>(item));
        _throwable = item->template GetComponent<Interaction::IThrowable>();
    }
    void Clear() {
        _item = nullptr;
        _life.Reset();
        _throwable.Reset();
    }

private:
    Items::Item* _item = nullptr;
    engine::Ref<engine::Object> _life;  // tells whether _item still exists
    engine::Ref<Interaction::IThrowable> _throwable;
};

}  // namespace MainGame::Character
