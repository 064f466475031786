#pragma once
// A cassette tape found in a location: used on the boombox it goes in and plays (BoomboxInteraction).
//
//   {"type": "TapeItem", "_tapeData": "BoomboxTapes/Demo", ...the item's own fields}

#include <memory>

#include "engine/content/Fields.h"
#include "game/items/Item.h"
#include "game/puzzles/TapeConfig.h"

namespace MainGame::Items {

class TapeItem final : public Item {
public:
    HUSH_CLONABLE(TapeItem)
    static void Describe(engine::Fields<TapeItem>& f) {
        f.Base<Item>().Asset("_tapeData", &TapeItem::_tapeData);
    }
    using Item::TryApplyTo;
    bool TryApplyTo(Interaction::BoomboxInteraction& target, Character::Player& actor) override;

    [[nodiscard]] const std::shared_ptr<const Puzzles::TapeConfig>& TapeData() const { return _tapeData; }
    void SetTapeData(std::shared_ptr<const Puzzles::TapeConfig> tape) { _tapeData = std::move(tape); }

private:
    std::shared_ptr<const Puzzles::TapeConfig> _tapeData;
};

}  // namespace MainGame::Items
