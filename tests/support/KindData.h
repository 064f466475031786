#pragma once
// Entity data with only an id: an item kind as the tests name it.

#include <string>
#include <utility>

#include "engine/content/Sprite.h"
#include "engine/math/Types.h"
#include "game/core/EntityData.h"

namespace hush_test {

class KindData final : public MainGame::IEntityData {
public:
    explicit KindData(std::string id) : _id(std::move(id)) {}
    [[nodiscard]] const std::string& Name() const override { return _id; }
    [[nodiscard]] const engine::Sprite& InteractionIcon() const override { return _icon; }
    [[nodiscard]] const engine::Color& IconColor() const override { return _color; }
    [[nodiscard]] bool IgnoreTransparent() const override { return false; }
    [[nodiscard]] const std::string& Id() const override { return _id; }

private:
    std::string _id;
    engine::Sprite _icon;
    engine::Color _color;
};

}  // namespace hush_test
