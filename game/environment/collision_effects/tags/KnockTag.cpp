/*
 * Keeps tag names in a table of 32 slots, finds the index of a name, and binds the library, mask
 * and tag types to their content fields.
 */
#include "game/environment/collision_effects/tags/KnockTag.h"

#include "engine/content/FieldReaders.h"

namespace Knock::TagLibrary {

const std::string& KnockTagLibrary::operator[](int index) const {
    // The mask keeps the low five bits, so 33 reads slot 1 and -1 reads slot 31.
    return _tagNames[index & 31];
}

void KnockTagLibrary::Set(int index, std::string name) {
    _tagNames[index & 31] = std::move(name);
}

void KnockTagLibrary::Describe(engine::Fields<KnockTagLibrary>& f) {
    f.Field("_tagNames", &KnockTagLibrary::_tagNames);
}

void KnockTagLibrary::CheckContent(engine::FieldReader& reader) const {
    if (_tagNames.size() > static_cast<std::size_t>(KnockTagLibraryConstants::TagCount)) {
        reader.Path().PushMember("_tagNames");
        reader.Fail("a tag library holds at most 32 names, found " + std::to_string(_tagNames.size()));
    }
    // Pads a short list to 32 slots, which the masked lookups index without a bounds check; this
    // const method can do so because _tagNames is mutable.
    _tagNames.resize(KnockTagLibraryConstants::TagCount);
}

int IndexOf(const IKnockTagLibrary* library, std::string_view tagName) {
    if (!library) return -1;
    for (int i = 0; i < KnockTagLibraryConstants::TagCount; ++i) {
        // An empty tagName matches the first unnamed slot, if there is one, rather than giving -1.
        if ((*library)[i] == tagName) return i;
    }
    return -1;
}

std::string KnockTagMask::ToString() const {
    return std::to_string(Value);
}

void KnockTagMask::Describe(engine::Fields<KnockTagMask>& f) {
    f.Field("Value", &KnockTagMask::Value).Asset("_tagLibrary", &KnockTagMask::TagLibrary);
}

void KnockTag::Describe(engine::Fields<KnockTag>& f) {
    f.Field("Value", &KnockTag::Value).Asset("_tagLibrary", &KnockTag::TagLibrary);
}

}  // namespace Knock::TagLibrary
