#pragma once
// Collision-effects materials (assets): the tags a material carries and, in KnockMaterial, the interaction
// sets that pick the effects of a contact by the touched surface's tags.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "game/environment/collision_effects/interactions/KnockInteraction.h"
#include "game/environment/collision_effects/materials/IKnockMaterial.h"
#include "game/environment/collision_effects/tags/KnockTag.h"

namespace engine {
template <class T>
class Fields;
class FieldReader;
}  // namespace engine

namespace Knock::Materials {

class KnockMaterialBase : public IKnockMaterial, public engine::Asset {
public:
    // The material's name for log lines: content's "name", else the asset file's stem.
    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::shared_ptr<const TagLibrary::KnockTagLibraryBase>& GetTagLibrary() const {
        return _tagLibrary;
    }
    void SetTagLibrary(std::shared_ptr<const TagLibrary::KnockTagLibraryBase> library) {
        _tagLibrary = std::move(library);
    }
    [[nodiscard]] TagLibrary::KnockTagMask MaterialTagsMask() const override { return _materialTagsMask; }
    void SetMaterialTagsMask(const TagLibrary::KnockTagMask& mask) { _materialTagsMask = mask; }
    void Preload() const override {}

    // A new one-entry composition: this material with share 1.
    [[nodiscard]] std::vector<Data::KnockMaterialComposition> GetSingleMaterialComposition() const {
        return {Data::KnockMaterialComposition{this, 1.0f}};
    }

    // "name", "_tagLibrary" (asset path), "_materialTagsMask".
    static void Describe(engine::Fields<KnockMaterialBase>& f);
    // Names a material loaded without "name" after its file.
    void CheckContent(engine::FieldReader& reader) const;

protected:
    KnockMaterialBase() = default;

    mutable std::string _name;
    std::shared_ptr<const TagLibrary::KnockTagLibraryBase> _tagLibrary;
    TagLibrary::KnockTagMask _materialTagsMask;
};

// A tag filter: with ExactMatch the mask must equal TagMask, else share a bit with it.
struct TagMaskFilter {
    TagLibrary::KnockTagMask TagMask;
    bool ExactMatch = false;

    [[nodiscard]] bool CompareTagMask(const TagLibrary::KnockTagMask& mask) const {
        return ExactMatch ? mask.Value == TagMask.Value : (mask.Value & TagMask.Value) != 0;
    }

    // "TagMask", "ExactMatch".
    static void Describe(engine::Fields<TagMaskFilter>& f);
};

class KnockMaterialInteractionSet {
public:
    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const TagMaskFilter& IncludeTagsFilter() const { return _includeTagsFilter; }
    void SetIncludeTagsFilter(const TagMaskFilter& filter) { _includeTagsFilter = filter; }
    [[nodiscard]] const TagMaskFilter& ExcludeTagsFilter() const { return _excludeTagsFilter; }
    void SetExcludeTagsFilter(const TagMaskFilter& filter) { _excludeTagsFilter = filter; }

    [[nodiscard]] int InteractionCount() const { return static_cast<int>(_interactions.size()); }
    // ArgumentOutOfRangeException outside 0..InteractionCount-1.
    [[nodiscard]] const std::shared_ptr<const Interactions::KnockInteractionBase>& operator[](
        int index) const;
    void Set(int index, std::shared_ptr<const Interactions::KnockInteractionBase> interaction);
    void AddInteraction(std::shared_ptr<const Interactions::KnockInteractionBase> interaction);
    void RemoveInteraction(int index);

    // Include: ExactMatch equal, else a shared bit; exclude: ExactMatch different, else no shared bit.
    [[nodiscard]] bool CompareTagMaskFilters(const TagLibrary::KnockTagMask& mask) const;
    void Preload() const;

    // "_name", "_includeTagsFilter", "_excludeTagsFilter", "_interactions" (asset paths).
    static void Describe(engine::Fields<KnockMaterialInteractionSet>& f);

private:
    std::string _name;
    TagMaskFilter _includeTagsFilter;
    TagMaskFilter _excludeTagsFilter;
    std::vector<std::shared_ptr<const Interactions::KnockInteractionBase>> _interactions;
};

class KnockMaterial final : public KnockMaterialBase {
public:
    [[nodiscard]] int InteractionSetCount() const { return static_cast<int>(_interactionSets.size()); }
    // ArgumentOutOfRangeException outside 0..InteractionSetCount-1.
    [[nodiscard]] const KnockMaterialInteractionSet& operator[](int index) const;
    [[nodiscard]] KnockMaterialInteractionSet& operator[](int index);
    void Set(int index, KnockMaterialInteractionSet set);
    void AddInteractionSet(KnockMaterialInteractionSet set);
    void RemoveInteractionSet(int index);
    void ClearInteractionSets() { _interactionSets.clear(); }

    [[nodiscard]] const TagLibrary::KnockTagMask& FallbackTagMask() const { return _fallbackTagMask; }
    void SetFallbackTagMask(const TagLibrary::KnockTagMask& mask) { _fallbackTagMask = mask; }

    int GetInteractionResultsNonAlloc(const Data::InteractionData& data,
                                      std::span<Interactions::IInteractionResult*> results) const override;
    void Preload() const override;

    // The base's fields, "_interactionSets", "_fallbackTagMask".
    static void Describe(engine::Fields<KnockMaterial>& f);

private:
    std::vector<KnockMaterialInteractionSet> _interactionSets;
    TagLibrary::KnockTagMask _fallbackTagMask;
};

}  // namespace Knock::Materials
