/*
 * Turns a contact into effect results by matching the touched surface's tags against a material's
 * interaction sets. KnockMaterial walks its sets in order, each set accepts or rejects the tag
 * mask through its two filters, and the interactions of accepted sets each may add one result to
 * the caller's span. Preload takes the same path through sets and interactions but ignores the
 * filters. The Describe methods bind the content field names to members, so renaming a string
 * there changes which content is read.
 */
#include "game/environment/collision_effects/materials/KnockMaterial.h"

#include <filesystem>

#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"

namespace Knock::Materials {

namespace {
void CheckSetIndex(int index, int count) {
    // Checked while still signed, before callers cast to size_t, where -1 would become a huge
    // index. With a count of 0 every index throws.
    if (index < 0 || index >= count) throw engine::ArgumentOutOfRangeException("index");
}
}  // namespace

void KnockMaterialBase::Describe(engine::Fields<KnockMaterialBase>& f) {
    f.Field("name", &KnockMaterialBase::_name)
        .Asset("_tagLibrary", &KnockMaterialBase::_tagLibrary)
        .Field("_materialTagsMask", &KnockMaterialBase::_materialTagsMask);
}

void KnockMaterialBase::CheckContent(engine::FieldReader& reader) const {
    // CheckContent is const, so this relies on `_name` being mutable. A file "stone.json" without
    // a name gives "stone"; a name from content is kept.
    if (_name.empty()) _name = std::filesystem::path(reader.File()).stem().string();
}

void TagMaskFilter::Describe(engine::Fields<TagMaskFilter>& f) {
    f.Field("TagMask", &TagMaskFilter::TagMask).Field("ExactMatch", &TagMaskFilter::ExactMatch);
}

// The reference points into the vector and may dangle after an add or remove. The entry itself may
// be null, as Preload and GetInteractionResultsNonAlloc allow for.
const std::shared_ptr<const Interactions::KnockInteractionBase>& KnockMaterialInteractionSet::operator[](
    int index) const {
    CheckSetIndex(index, InteractionCount());
    return _interactions[static_cast<std::size_t>(index)];
}

void KnockMaterialInteractionSet::Set(int index,
                                      std::shared_ptr<const Interactions::KnockInteractionBase> interaction) {
    CheckSetIndex(index, InteractionCount());
    _interactions[static_cast<std::size_t>(index)] = std::move(interaction);
}

void KnockMaterialInteractionSet::AddInteraction(
    std::shared_ptr<const Interactions::KnockInteractionBase> interaction) {
    _interactions.push_back(std::move(interaction));
}

// Later interactions move down one place: after removing 1 from three, the former 2 is at 1. A
// loop that removes while counting up must allow for this.
void KnockMaterialInteractionSet::RemoveInteraction(int index) {
    CheckSetIndex(index, InteractionCount());
    _interactions.erase(_interactions.begin() + index);
}

// With mask 6, include 2 and exclude 4, both loose, 6 & 2 and 6 & 4 are non-zero, so the set is
// rejected. If exclude is exact, 6 differs from 4 and the set is accepted. A loose filter with
// TagMask 0 matches nothing: as include it blocks the set, as exclude it blocks no mask.
bool KnockMaterialInteractionSet::CompareTagMaskFilters(const TagLibrary::KnockTagMask& mask) const {
    const bool included = _includeTagsFilter.ExactMatch
                              ? mask.Value == _includeTagsFilter.TagMask.Value
                              : (mask.Value & _includeTagsFilter.TagMask.Value) != 0;
    const bool excluded = _excludeTagsFilter.ExactMatch
                              ? mask.Value == _excludeTagsFilter.TagMask.Value
                              : (mask.Value & _excludeTagsFilter.TagMask.Value) != 0;
    return included && !excluded;
}

void KnockMaterialInteractionSet::Preload() const {
    for (const auto& interaction : _interactions) {
        if (interaction) interaction->Preload();
    }
}

void KnockMaterialInteractionSet::Describe(engine::Fields<KnockMaterialInteractionSet>& f) {
    f.Field("_name", &KnockMaterialInteractionSet::_name)
        .Field("_includeTagsFilter", &KnockMaterialInteractionSet::_includeTagsFilter)
        .Field("_excludeTagsFilter", &KnockMaterialInteractionSet::_excludeTagsFilter)
        .Asset("_interactions", &KnockMaterialInteractionSet::_interactions);
}

const KnockMaterialInteractionSet& KnockMaterial::operator[](int index) const {
    CheckSetIndex(index, InteractionSetCount());
    return _interactionSets[static_cast<std::size_t>(index)];
}

KnockMaterialInteractionSet& KnockMaterial::operator[](int index) {
    CheckSetIndex(index, InteractionSetCount());
    return _interactionSets[static_cast<std::size_t>(index)];
}

// Goes through the checked operator[], so it replaces an existing set and never extends the list.
void KnockMaterial::Set(int index, KnockMaterialInteractionSet set) {
    (*this)[index] = std::move(set);
}

void KnockMaterial::AddInteractionSet(KnockMaterialInteractionSet set) {
    _interactionSets.push_back(std::move(set));
}

void KnockMaterial::RemoveInteractionSet(int index) {
    CheckSetIndex(index, InteractionSetCount());
    _interactionSets.erase(_interactionSets.begin() + index);
}

int KnockMaterial::GetInteractionResultsNonAlloc(const Data::InteractionData& data,
                                                 std::span<Interactions::IInteractionResult*> results) const {
    // The fallback mask stands in only when the contact carries no mask at all; a present mask of
    // 0 is used as it is.
    const TagLibrary::KnockTagMask& mask = data.TagMask ? *data.TagMask : _fallbackTagMask;
    const std::size_t length = results.size();
    std::size_t count = 0;
    // Matching does not stop at the first accepted set; results add up in list order, so earlier
    // sets win when space is short. With room for 4, a first set giving 3 valid results leaves one
    // slot for the next.
    for (const auto& set : _interactionSets) {
        if (count >= length) break;
        if (!set.CompareTagMaskFilters(mask)) continue;
        // Space is tested before an interaction is asked, so no result is created that has no slot
        // to go to.
        for (int i = 0; i < set.InteractionCount() && count < length; ++i) {
            const auto& interaction = set[i];
            if (!interaction) continue;
            Interactions::IInteractionResult* result = interaction->GetInteractionResult(data);
            if (!result) continue;
            if (result->IsValid()) {
                results[count++] = result;
            } else {
                // An invalid result is released at once and takes no slot, which keeps the written
                // entries contiguous. Results that were written are left undisposed for the
                // caller.
                result->Dispose();
            }
        }
    }
    return static_cast<int>(count);
}

void KnockMaterial::Preload() const {
    for (const auto& set : _interactionSets) set.Preload();
}

void KnockMaterial::Describe(engine::Fields<KnockMaterial>& f) {
    f.Base<KnockMaterialBase>()
        .Field("_interactionSets", &KnockMaterial::_interactionSets)
        .Field("_fallbackTagMask", &KnockMaterial::_fallbackTagMask);
}

}  // namespace Knock::Materials
