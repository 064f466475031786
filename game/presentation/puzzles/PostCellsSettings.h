#pragma once
// The post-office cells' designer values: the valid numbers (inclusive at both ends) and how many opened
// cells block the wall while no target is chosen. Inside the settings installer's asset:
//
//   "_postCellsSettings": {"_minNumber": 1, "_maxNumber": 3, "_numbersToBlock": 2}

#include <memory>

#include "engine/content/Fields.h"
#include "game/presentation/puzzles/CellsNumbers.h"

namespace MainGame::Puzzles {

class PostCellsSettings {
public:
    static void Describe(engine::Fields<PostCellsSettings>& f) {
        f.Field("_minNumber", &PostCellsSettings::_minNumber)
            .Field("_maxNumber", &PostCellsSettings::_maxNumber)
            .Field("_numbersToBlock", &PostCellsSettings::_numbersToBlock);
    }

    PostCellsSettings() = default;
    PostCellsSettings(int minNumber, int maxNumber, int numbersToBlock)
        : _minNumber(minNumber), _maxNumber(maxNumber), _numbersToBlock(numbersToBlock) {}

    [[nodiscard]] int MinNumber() const { return _minNumber; }
    [[nodiscard]] int MaxNumber() const { return _maxNumber; }
    [[nodiscard]] int NumbersToBlock() const { return _numbersToBlock; }

    // A fresh record of this range and block count.
    [[nodiscard]] std::shared_ptr<CellsNumbers> GetNumbers() const {
        return std::make_shared<CellsNumbers>(_minNumber, _maxNumber, _numbersToBlock);
    }

private:
    int _minNumber = 0;
    int _maxNumber = 0;
    int _numbersToBlock = 0;
};

}  // namespace MainGame::Puzzles
