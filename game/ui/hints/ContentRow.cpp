/*
 * Fills a row with elements up to its limit; the default limit of 0 refuses every element.
 */
#include "game/ui/hints/ContentRow.h"

namespace MainGame::Hints {

bool ContentRow::TryAddElement(engine::Transform& element) {
    if (_elementsNumber >= _maxElements) return false;
    element.SetParent(&engine::Required(_parent, "ContentRow", "_parent"), false);
    ++_elementsNumber;
    return true;
}

}  // namespace MainGame::Hints
