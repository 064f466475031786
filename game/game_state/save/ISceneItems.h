#pragma once
// The scene items as the scene loader sees them: the scene service itself belongs to the items area, above
// this one.

namespace MainGame::Data::Items {
class IItemsFilter;
}

namespace MainGame::Serialization {

class ISceneItems {
public:
    virtual ~ISceneItems() = default;
    // Spawns the current scene's tracked items: free ones that `filter` passes where they lay, stored ones
    // into their spots of this scene (the filter is not asked for them).
    virtual void SpawnFromMemory(const Data::Items::IItemsFilter& filter) = 0;
};

}  // namespace MainGame::Serialization
