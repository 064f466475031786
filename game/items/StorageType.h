#pragma once
// The kinds of holder an item can sit in. A value is also a flag set (`StorageTypeFlags`): a preset lists
// the holders it allows by or-ing them.

#include "engine/json/Enums.h"

namespace MainGame::Items {

enum class StorageType : int {
    Hands = 1,
    Basket = 2,
    Workbench = 4,
    CraftResult = 8,
};
HUSH_ENUM_NAMES(StorageType, Hands, Basket, Workbench, CraftResult)

using StorageTypeFlags = StorageType;

[[nodiscard]] constexpr StorageType operator|(StorageType a, StorageType b) {
    return static_cast<StorageType>(static_cast<int>(a) | static_cast<int>(b));
}
[[nodiscard]] constexpr StorageType operator&(StorageType a, StorageType b) {
    return static_cast<StorageType>(static_cast<int>(a) & static_cast<int>(b));
}
[[nodiscard]] constexpr StorageType operator~(StorageType a) {
    return static_cast<StorageType>(~static_cast<int>(a));
}

}  // namespace MainGame::Items
