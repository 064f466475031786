#pragma once
// The post-office cells' record of every opened number, kept across scenes in "CrossSceneSave" under
// RecordName with all seven members:
//
//   {"_openNumbers":[2,3],"_minNumber":1,"_maxNumber":3,"_numbersToBlock":2,"_target":0,
//    "_hasTarget":false,"_targetOpened":false}
//
// While no target is chosen the wall may open only `_numbersToBlock` cells.

#include <vector>

#include "engine/json/RecordFields.h"

namespace MainGame::Puzzles {

class CellsNumbers {
public:
    static void Describe(engine::RecordFields<CellsNumbers>& f) {
        f.Field("_openNumbers", &CellsNumbers::_openNumbers)
            .Field("_minNumber", &CellsNumbers::_minNumber)
            .Field("_maxNumber", &CellsNumbers::_maxNumber)
            .Field("_numbersToBlock", &CellsNumbers::_numbersToBlock)
            .Field("_target", &CellsNumbers::_target)
            .Field("_hasTarget", &CellsNumbers::_hasTarget)
            .Field("_targetOpened", &CellsNumbers::_targetOpened);
    }

    // The record's name in "CrossSceneSave".
    static constexpr const char* RecordName = "MainGame.Puzzles.CellsNumbers";
    // Registers the record with the cross-scene record types; safe to call more than once. It must run
    // before a saved game is read, or the saved entry is skipped.
    static void RegisterRecordType();

    // Only the record reader uses this one.
    CellsNumbers() = default;
    CellsNumbers(int minNumber, int maxNumber, int numbersToBlock)
        : _minNumber(minNumber), _maxNumber(maxNumber), _numbersToBlock(numbersToBlock) {}

    [[nodiscard]] int OpenedCount() const { return static_cast<int>(_openNumbers.size()); }
    [[nodiscard]] bool TargetOpened() const { return _targetOpened; }
    [[nodiscard]] bool HasTarget() const { return _hasTarget; }
    [[nodiscard]] int NumbersToBlock() const { return _numbersToBlock; }
    [[nodiscard]] bool CanOpenCells() const { return _hasTarget || OpenedCount() < _numbersToBlock; }
    [[nodiscard]] const std::vector<int>& OpenNumbers() const { return _openNumbers; }

    // Records a number of the range once, in ascending order; any other logs "Number {0} invalid".
    void AddOpenNumber(int number);
    [[nodiscard]] bool TryGetTarget(int& target) const;
    // Chooses a number of the range (both ends included) that is not open yet. With every number open
    // there is none: an error is logged, no target is chosen and -1 is returned.
    int SetTargetNumber();
    [[nodiscard]] bool ValidateNumber(int number) const {
        return _minNumber <= number && number <= _maxNumber;
    }

private:
    std::vector<int> _openNumbers;
    int _minNumber = 0;
    int _maxNumber = 0;
    int _numbersToBlock = 0;
    int _target = 0;
    bool _hasTarget = false;
    bool _targetOpened = false;
};

}  // namespace MainGame::Puzzles
