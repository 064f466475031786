#pragma once
// The identity of an interactable object: the localized name shown when the player looks at it, its
// interaction icon and colour, whether the HUD's opacity setting leaves the icon alone, and the identifier
// its state is saved under.
//
// `EntityData` is the designers' asset (content/assets/..., registered as
// `engine::Content::RegisterAsset<EntityData, IEntityData>("EntityData")`); `EntityDataProxy` starts from
// another record and lets single fields be overridden while playing.

#include <string>

#include "engine/content/Fields.h"
#include "engine/content/Sprite.h"
#include "engine/math/Types.h"

namespace MainGame {

class IEntityData {
public:
    virtual ~IEntityData() = default;
    // A localization term; its text is looked up in the current language.
    [[nodiscard]] virtual const std::string& Name() const = 0;
    [[nodiscard]] virtual const engine::Sprite& InteractionIcon() const = 0;
    [[nodiscard]] virtual const engine::Color& IconColor() const = 0;
    [[nodiscard]] virtual bool IgnoreTransparent() const = 0;
    [[nodiscard]] virtual const std::string& Id() const = 0;
};

class EntityData final : public IEntityData {
public:
    static void Describe(engine::Fields<EntityData>& f) {
        f.Field("_name", &EntityData::_name)
            .Field("_interactionIcon", &EntityData::_interactionIcon)
            .Field("_iconColor", &EntityData::_iconColor)
            .Field("_ignoreTransparent", &EntityData::_ignoreTransparent)
            .Field("_id", &EntityData::_id);
    }

    [[nodiscard]] const std::string& Name() const override { return _name; }
    [[nodiscard]] const engine::Sprite& InteractionIcon() const override { return _interactionIcon; }
    [[nodiscard]] const engine::Color& IconColor() const override { return _iconColor; }
    [[nodiscard]] bool IgnoreTransparent() const override { return _ignoreTransparent; }
    [[nodiscard]] const std::string& Id() const override { return _id; }

private:
    std::string _name;
    engine::Sprite _interactionIcon;
    engine::Color _iconColor;
    bool _ignoreTransparent = false;
    std::string _id;
};

class EntityDataProxy final : public IEntityData {
public:
    // A value that an owner may override; the override wins while its flag is set.
    template <class T>
    struct OverrideData {
        T BaseValue{};
        T OverriddenValue{};
        bool IsValueOverridden = false;

        [[nodiscard]] const T& Value() const { return IsValueOverridden ? OverriddenValue : BaseValue; }

        static void Describe(engine::Fields<OverrideData>& f) {
            f.Field("BaseValue", &OverrideData::BaseValue)
                .Field("OverriddenValue", &OverrideData::OverriddenValue)
                .Field("IsValueOverridden", &OverrideData::IsValueOverridden);
        }
    };

    // Editor data of the component that owns the proxy.
    static void Describe(engine::Fields<EntityDataProxy>& f) {
        f.Field("NameOverride", &EntityDataProxy::NameOverride)
            .Field("SpriteOverride", &EntityDataProxy::SpriteOverride)
            .Field("ColorOverride", &EntityDataProxy::ColorOverride)
            .Field("IgnoreTransparentOverride", &EntityDataProxy::IgnoreTransparentOverride)
            .Field("IdOverride", &EntityDataProxy::IdOverride);
    }

    [[nodiscard]] const std::string& Name() const override { return NameOverride.Value(); }
    [[nodiscard]] const engine::Sprite& InteractionIcon() const override { return SpriteOverride.Value(); }
    [[nodiscard]] const engine::Color& IconColor() const override { return ColorOverride.Value(); }
    [[nodiscard]] bool IgnoreTransparent() const override { return IgnoreTransparentOverride.Value(); }
    [[nodiscard]] const std::string& Id() const override { return IdOverride.Value(); }

    // Copies the five values of `data` into the base values; overridden values and their flags stay.
    void SetBaseValue(const IEntityData& data);

    OverrideData<std::string> NameOverride;
    OverrideData<engine::Sprite> SpriteOverride;
    OverrideData<engine::Color> ColorOverride;
    OverrideData<bool> IgnoreTransparentOverride;
    OverrideData<std::string> IdOverride;
};

}  // namespace MainGame
