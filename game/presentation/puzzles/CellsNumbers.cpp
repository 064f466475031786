#include "game/presentation/puzzles/CellsNumbers.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/ExtensionUtilities.h"
#include "game/save/JsonSerialize.h"

namespace MainGame::Puzzles {

void CellsNumbers::RegisterRecordType() {
    Serialization::RecordTypes::Register<CellsNumbers>(RecordName);
}

void CellsNumbers::AddOpenNumber(int number) {
    if (!ValidateNumber(number)) {
        engine::Log::Error(fmt::format("Number {0} invalid", number));
        return;
    }
    _targetOpened = _targetOpened || (_hasTarget && number == _target);
    Extensions::ExtensionUtilities::InsertSortedDistinct(_openNumbers, number);
}

bool CellsNumbers::TryGetTarget(int& target) const {
    target = _target;
    return _hasTarget;
}

int CellsNumbers::SetTargetNumber() {
    // Only the numbers of the range count, sorted and once each, as the draw steps over them in order.
    std::vector<int> open;
    for (int number : _openNumbers)
        if (ValidateNumber(number)) Extensions::ExtensionUtilities::InsertSortedDistinct(open, number);
    if (_maxNumber < _minNumber || static_cast<int>(open.size()) > _maxNumber - _minNumber) {
        engine::Log::Error(
            fmt::format("No cell number left for a target between {0} and {1}", _minNumber, _maxNumber));
        return -1;
    }
    // The draw's upper bound is exclusive: one past the highest number makes both ends candidates.
    _target = Extensions::ExtensionUtilities::RandomExceptValues(_minNumber, _maxNumber + 1, open);
    _hasTarget = true;
    return _target;
}

}  // namespace MainGame::Puzzles
