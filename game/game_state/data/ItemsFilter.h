#pragma once
// Which tracked items a scene spawns when its location state loads, by the item's template path.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class FieldReader;
class ObjectTemplate;
template <class T>
class Fields;
}  // namespace engine

namespace MainGame::Data::Items {

class IItemsFilter {
public:
    virtual ~IItemsFilter() = default;
    [[nodiscard]] virtual bool Validate(const std::string& path) const = 0;
};

// For a location state without a filter of its own.
class AllPassFilter final : public IItemsFilter {
public:
    [[nodiscard]] bool Validate(const std::string& /*path*/) const override { return true; }
};

// A location state's filter asset that lets every item through: {"type": "ItemsFilter"}.
class ItemsFilter : public IItemsFilter {
public:
    [[nodiscard]] bool Validate(const std::string& /*path*/) const override { return true; }
};

// Lets through only the listed item templates:
//   {"type": "PathFilter", "_items": ["Items/Brick", "Items/BoltCutter"]}
// Each must be a known item template; their resources paths are taken once, when the asset is read.
class PathFilter final : public ItemsFilter {
public:
    static void Describe(engine::Fields<PathFilter>& f);
    void CheckContent(engine::FieldReader& reader) const;

    [[nodiscard]] bool Validate(const std::string& path) const override;

    // Editor and tests: replaces the templates and takes their paths again.
    void SetItems(std::vector<std::shared_ptr<const engine::ObjectTemplate>> items);
    [[nodiscard]] const std::vector<std::string>& Paths() const { return _paths; }

private:
    void RebuildPaths() const;

    std::vector<std::shared_ptr<const engine::ObjectTemplate>> _items;
    // Derived from _items whenever they change (reading the asset counts), so it is not a field of its own.
    mutable std::vector<std::string> _paths;
};

}  // namespace MainGame::Data::Items
