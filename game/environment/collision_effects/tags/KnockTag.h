#pragma once
// Tags of touched surfaces: up to 32 names in a tag library, a tag as an index, a set of tags as a 32-bit
// mask. Tag positions are taken modulo 32, so a tag index past 31 wraps instead of overflowing the mask.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
template <class T>
class Fields;
class FieldReader;
}  // namespace engine

namespace Knock::TagLibrary {

namespace KnockTagLibraryConstants {
inline constexpr int TagCount = 32;
}

// Names of the tag bits, by index 0..31.
class IKnockTagLibrary {
public:
    virtual ~IKnockTagLibrary() = default;
    // The name at `index` (modulo 32).
    [[nodiscard]] virtual const std::string& operator[](int index) const = 0;
    virtual void Set(int index, std::string name) = 0;
};

// The asset kind tag masks point at.
class KnockTagLibraryBase : public IKnockTagLibrary {};

class KnockTagLibrary final : public KnockTagLibraryBase {
public:
    [[nodiscard]] const std::string& operator[](int index) const override;
    void Set(int index, std::string name) override;

    KnockTagLibrary() : _tagNames(KnockTagLibraryConstants::TagCount) {}

    // "_tagNames": up to 32 names; missing ones are empty, more are refused.
    static void Describe(engine::Fields<KnockTagLibrary>& f);
    void CheckContent(engine::FieldReader& reader) const;

private:
    mutable std::vector<std::string> _tagNames;  // always 32 once built
};

// The first index 0..31 whose name equals `tagName`, else -1 (also for no library).
int IndexOf(const IKnockTagLibrary* library, std::string_view tagName);

namespace Extensions {
[[nodiscard]] constexpr std::int32_t SetBit(std::int32_t mask, int pos) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(mask) | (1u << (pos & 31)));
}
[[nodiscard]] constexpr std::int32_t UnsetBit(std::int32_t mask, int pos) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(mask) & ~(1u << (pos & 31)));
}
[[nodiscard]] constexpr bool IsBitSet(std::int32_t mask, int pos) {
    return (static_cast<std::uint32_t>(mask) & (1u << (pos & 31))) != 0;
}
}  // namespace Extensions

// A set of tags. Only Value takes part in comparisons; the library only names the bits.
struct KnockTagMask {
    std::int32_t Value = 0;
    std::shared_ptr<const KnockTagLibraryBase> TagLibrary;

    KnockTagMask() = default;
    explicit KnockTagMask(std::int32_t value, std::shared_ptr<const KnockTagLibraryBase> library = nullptr)
        : Value(value), TagLibrary(std::move(library)) {}

    friend bool operator==(const KnockTagMask& a, const KnockTagMask& b) { return a.Value == b.Value; }
    // The mask's Value in decimal.
    [[nodiscard]] std::string ToString() const;

    // "Value" (the 32-bit mask) and "_tagLibrary" (the library's asset path).
    static void Describe(engine::Fields<KnockTagMask>& f);
};

// One tag, by index.
struct KnockTag {
    std::int32_t Value = 0;
    std::shared_ptr<const KnockTagLibraryBase> TagLibrary;

    KnockTag() = default;
    explicit KnockTag(std::int32_t value, std::shared_ptr<const KnockTagLibraryBase> library = nullptr)
        : Value(value), TagLibrary(std::move(library)) {}

    // The mask with bit (Value mod 32) set, same library.
    [[nodiscard]] KnockTagMask GetTagMask() const {
        return KnockTagMask(Extensions::SetBit(0, Value), TagLibrary);
    }

    static void Describe(engine::Fields<KnockTag>& f);
};

}  // namespace Knock::TagLibrary
