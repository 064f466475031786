#pragma once
// The readers behind the editor fields of Fields.h: the code that each listed field generates. Included by
// the files that register or read content (Content.h), not by the components' headers.

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/di/Resolver.h"
#include "engine/json/JsonValue.h"
#include "engine/json/RecordCodec.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Instantiate.h"

namespace engine {

namespace content_detail {

template <class>
struct IsRef : std::false_type {};
template <class X>
struct IsRef<engine::Ref<X>> : std::true_type {
    using Target = X;
};

template <class>
struct IsAssetPtr : std::false_type {};
template <class A>
struct IsAssetPtr<std::shared_ptr<const A>> : std::true_type {
    using Asset = A;
};

// An inline object behind an interface (Content::RegisterValue); shared_ptr<const A> is an asset.
template <class>
struct IsValuePtr : std::false_type {};
template <class I>
    requires(!std::is_const_v<I>)
struct IsValuePtr<std::shared_ptr<I>> : std::true_type {
    using Interface = I;
};

template <class>
struct IsVector : std::false_type {};
template <class E, class Alloc>
struct IsVector<std::vector<E, Alloc>> : std::true_type {
    using Element = E;
};

// A dictionary keyed by the members of a named enumeration, written as an object keyed by member names.
template <class>
struct IsEnumMap : std::false_type {};
template <NamedEnum E, class V, class C, class A>
struct IsEnumMap<std::map<E, V, C, A>> : std::true_type {
    using Key = E;
    using Mapped = V;
};
template <NamedEnum E, class V, class H, class Q, class A>
struct IsEnumMap<std::unordered_map<E, V, H, Q, A>> : std::true_type {
    using Key = E;
    using Mapped = V;
};

template <class M>
constexpr bool RefLike() {
    if constexpr (IsVector<M>::value) return IsRef<typename IsVector<M>::Element>::value;
    if constexpr (IsEnumMap<M>::value) return IsRef<typename IsEnumMap<M>::Mapped>::value;
    return IsRef<M>::value;
}
template <class M>
constexpr bool AssetLike() {
    if constexpr (IsVector<M>::value) return IsAssetPtr<typename IsVector<M>::Element>::value;
    if constexpr (IsEnumMap<M>::value) return IsAssetPtr<typename IsEnumMap<M>::Mapped>::value;
    return IsAssetPtr<M>::value;
}

template <class M>
constexpr bool IsMath() {
    return std::is_same_v<M, Vector2> || std::is_same_v<M, Vector3> || std::is_same_v<M, Vector4> ||
           std::is_same_v<M, Quaternion> || std::is_same_v<M, Color>;
}

// Members that may hold refs, so a copy has to remap them: refs, and what may contain them.
template <class M>
constexpr bool HoldsRefs() {
    if constexpr (IsVector<M>::value) {
        return HoldsRefs<typename IsVector<M>::Element>();
    } else if constexpr (IsEnumMap<M>::value) {
        return HoldsRefs<typename IsEnumMap<M>::Mapped>();
    } else {
        return IsRef<M>::value || IsValuePtr<M>::value || ContentDescribed<M>;
    }
}

// Types this layer reads itself; everything else goes to engine/json.
template <class M>
constexpr bool OwnKind() {
    if constexpr (IsVector<M>::value) {
        return OwnKind<typename IsVector<M>::Element>();
    } else if constexpr (IsEnumMap<M>::value) {
        return true;
    } else {
        return IsRef<M>::value || IsAssetPtr<M>::value || IsValuePtr<M>::value || ContentDescribed<M> ||
               IsMath<M>() || std::is_same_v<M, Sprite> || std::is_same_v<M, SceneReference> ||
               std::is_same_v<M, AnimationCurve>;
    }
}

// Reads `count` numbers from an array of `count` (or, when `optionalLast`, one fewer) into `out`.
// Returns how many were read.
std::size_t ReadFloats(const JsonValue& in, float* out, std::size_t count, bool optionalLast, FieldReader& r);
Quaternion ReadQuaternion(const JsonValue& in, FieldReader& r);

// A curve's keys: an array of {"time": t, "value": v, "inTangent": a, "outTangent": b}, tangents 0 when left
// out ("Infinity" for a stepped key).
inline std::vector<Keyframe> ReadCurveKeys(const JsonValue& in, FieldReader& r) {
    if (!in.is_array()) r.Mismatch("an array of curve keys", in);
    std::vector<Keyframe> keys;
    keys.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        r.Path().PushIndex(i);
        const JsonValue& item = in[i];
        if (!item.is_object()) r.Mismatch("a curve key (an object)", item);
        Keyframe key;
        bool hasTime = false;
        bool hasValue = false;
        for (const auto& [name, member] : item.items()) {
            float* target = nullptr;
            if (name == "time") {
                target = &key.time;
                hasTime = true;
            } else if (name == "value") {
                target = &key.value;
                hasValue = true;
            } else if (name == "inTangent") {
                target = &key.inTangent;
            } else if (name == "outTangent") {
                target = &key.outTangent;
            }
            r.Path().PushMember(name);
            if (!target) r.Fail("unknown field of a curve key");
            try {
                json::ReadValue(member, *target, json::Style{}, r.Path());
            } catch (const JsonException& error) {
                r.Rethrow(error);
            }
            r.Path().Pop();
        }
        if (!hasTime || !hasValue) r.Fail("a curve key needs \"time\" and \"value\"");
        keys.push_back(key);
        r.Path().Pop();
    }
    return keys;
}

inline CurveWrapMode ReadCurveWrapMode(const JsonValue& in, FieldReader& r) {
    if (!in.is_string()) r.Mismatch("a curve wrap mode name", in);
    const auto& name = in.get_ref<const std::string&>();
    auto mode = TryParseCurveWrapMode(name);
    if (!mode) r.Fail("\"" + name + "\" is not a curve wrap mode (Clamp, Loop or PingPong)");
    return *mode;
}

// A curve: its keys alone (both sides clamped), or {"keys": [...], "preWrapMode": m, "postWrapMode": m} with
// the modes "Clamp" (the default), "Loop" or "PingPong"; null is a curve without keys.
inline AnimationCurve ReadCurve(const JsonValue& in, FieldReader& r) {
    if (in.is_null()) return {};
    if (in.is_array()) return AnimationCurve(ReadCurveKeys(in, r));
    if (!in.is_object()) r.Mismatch("an array of curve keys or a curve object", in);
    std::optional<std::vector<Keyframe>> keys;
    CurveWrapMode pre = CurveWrapMode::Clamp;
    CurveWrapMode post = CurveWrapMode::Clamp;
    for (const auto& [name, member] : in.items()) {
        r.Path().PushMember(name);
        if (name == "keys") {
            keys = ReadCurveKeys(member, r);
        } else if (name == "preWrapMode") {
            pre = ReadCurveWrapMode(member, r);
        } else if (name == "postWrapMode") {
            post = ReadCurveWrapMode(member, r);
        } else {
            r.Fail("unknown field of a curve");
        }
        r.Path().Pop();
    }
    if (!keys) r.Fail("a curve needs \"keys\"");
    AnimationCurve curve(std::move(*keys));
    curve.SetPreWrapMode(pre);
    curve.SetPostWrapMode(post);
    return curve;
}

// True for null and "": an empty ref or asset.
inline bool IsEmptyName(const JsonValue& in) {
    return in.is_null() || (in.is_string() && in.get_ref<const std::string&>().empty());
}

template <class M>
void ReadMember(M& value, const JsonValue& in, FieldReader& r);

// Points the refs of a copied member into the copied hierarchy (refs outside it stay) and gives its inline
// objects copies of their own.
template <class M>
void RemapMember(M& value, const CloneMap& map) {
    if constexpr (IsRef<M>::value) {
        map.Remap(value);
    } else if constexpr (IsVector<M>::value) {
        for (auto& element : value) RemapMember(element, map);
    } else if constexpr (IsEnumMap<M>::value) {
        for (auto& entry : value) RemapMember(entry.second, map);
    } else if constexpr (IsValuePtr<M>::value) {
        CloneValue(value, map);
    } else if constexpr (ContentDescribed<M>) {
        for (const auto& entry : Fields<M>::Of().Entries()) {
            if (entry.remap) entry.remap(value, map);
        }
    }
}

// Reads the members of the object `in` into `owner` (scratch copies when null). Members named in `skip`
// belong to the caller; any other member the type does not list is an error naming `typeName`.
template <class T>
void ReadObjectFields(T* owner, const JsonValue& in, FieldReader& r, std::string_view typeName,
                      std::initializer_list<std::string_view> skip = {}) {
    if (!in.is_object()) r.Mismatch("an object", in);
    const Fields<T>& fields = Fields<T>::Of();
    for (const auto& [key, member] : in.items()) {
        bool skipped = false;
        for (const auto name : skip) skipped = skipped || key == name;
        if (skipped) continue;
        const auto* entry = fields.Find(key);
        r.Path().PushMember(entry ? std::string_view(entry->name) : std::string_view(key));
        if (!entry) r.Fail("unknown field of " + std::string(typeName));
        entry->read(owner, member, r);
        r.Path().Pop();
    }
}

template <class M>
void ReadMember(M& value, const JsonValue& in, FieldReader& r) {
    if constexpr (IsRef<M>::value) {
        using X = typename IsRef<M>::Target;
        value.Reset();
        if (IsEmptyName(in)) return;
        if (!in.is_string()) r.Mismatch("a reference (an object's path in the file)", in);
        r.AddRef(in.get_ref<const std::string&>(), TypeDisplayName(typeid(X)),
                 [&value](GameObject& object, Component* component) {
                     X* found = nullptr;
                     if (component) {
                         found = dynamic_cast<X*>(component);
                     } else {
                         Object* asObject = &object;
                         found = dynamic_cast<X*>(asObject);
                         if (!found) found = object.GetComponent<X>();
                     }
                     value = found;
                     return found != nullptr;
                 });
    } else if constexpr (IsAssetPtr<M>::value) {
        using A = typename IsAssetPtr<M>::Asset;
        value.reset();
        if (IsEmptyName(in)) return;
        if (!in.is_string()) r.Mismatch("a resources path", in);
        const auto& path = in.get_ref<const std::string&>();
        if constexpr (std::is_same_v<A, ObjectTemplate>) {
            value = r.LoadTemplate(path);
        } else {
            value = std::static_pointer_cast<const A>(r.LoadAsset(path, typeid(A)));
        }
    } else if constexpr (IsValuePtr<M>::value) {
        using I = typename IsValuePtr<M>::Interface;
        value.reset();
        if (in.is_null()) return;
        // Built before its fields are read: a ref inside it keeps its address until the refs are assigned.
        value = std::static_pointer_cast<I>(r.ReadValue(in, typeid(I)));
    } else if constexpr (IsVector<M>::value && OwnKind<M>()) {
        value.clear();
        if (in.is_null()) return;
        if (!in.is_array()) r.Mismatch("an array", in);
        // Sized first: a ref element keeps its address until the refs are assigned.
        value.resize(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            r.Path().PushIndex(i);
            ReadMember(value[i], in[i], r);
            r.Path().Pop();
        }
    } else if constexpr (IsEnumMap<M>::value) {
        using E = typename IsEnumMap<M>::Key;
        value.clear();
        if (in.is_null()) return;
        if (!in.is_object())
            r.Mismatch("an object keyed by member names of " + TypeDisplayName(typeid(E)), in);
        // Each entry in place before it is read: a ref keeps its address until the refs are assigned. The
        // document's members are unique (the loader refuses a repeated one) and so are the members they name.
        for (const auto& [key, item] : in.items()) {
            r.Path().PushKey(key);
            const std::optional<E> member = TryParseEnum<E>(key);
            if (!member) r.Fail("\"" + key + "\" is not a member of " + TypeDisplayName(typeid(E)));
            ReadMember(value[*member], item, r);
            r.Path().Pop();
        }
    } else if constexpr (ContentDescribed<M>) {
        if (in.is_null()) return;
        ReadObjectFields<M>(&value, in, r, TypeDisplayName(typeid(M)));
    } else if constexpr (std::is_same_v<M, Vector2> || std::is_same_v<M, Vector3> ||
                         std::is_same_v<M, Vector4>) {
        ReadFloats(in, &value[0], static_cast<std::size_t>(M::length()), false, r);
    } else if constexpr (std::is_same_v<M, Quaternion>) {
        value = ReadQuaternion(in, r);
    } else if constexpr (std::is_same_v<M, Color>) {
        float rgba[4] = {0, 0, 0, 1};
        ReadFloats(in, rgba, 4, true, r);
        value = Color{rgba[0], rgba[1], rgba[2], rgba[3]};
    } else if constexpr (std::is_same_v<M, Sprite>) {
        if (in.is_null()) {
            value = Sprite{};
            return;
        }
        if (!in.is_string()) r.Mismatch("a sprite name", in);
        value = Sprite{in.get<std::string>()};
    } else if constexpr (std::is_same_v<M, AnimationCurve>) {
        value = ReadCurve(in, r);
    } else if constexpr (std::is_same_v<M, SceneReference>) {
        value = SceneReference{};
        if (IsEmptyName(in)) return;
        if (!in.is_string()) r.Mismatch("a scene path", in);
        value = r.ReadScene(in.get<std::string>());
    } else {
        try {
            json::ReadValue(in, value, json::Style{}, r.Path());
        } catch (const JsonException& error) {
            r.Rethrow(error);
        }
    }
}

}  // namespace content_detail

template <class T>
template <class M, class C>
Fields<T>& Fields<T>::Add(std::string_view name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field must be a member of the type or of its base");
    static_assert(!std::is_function_v<M>, "a field is a data member, not a method");
    Remap remap;
    if constexpr (content_detail::HoldsRefs<M>()) {
        remap = [member](T& copy, const CloneMap& map) { content_detail::RemapMember(copy.*member, map); };
    }
    AddEntry(Entry{std::string(name),
                   [member](T* owner, const JsonValue& in, FieldReader& reader) {
                       if (owner) {
                           content_detail::ReadMember(owner->*member, in, reader);
                       } else {
                           M scratch{};
                           content_detail::ReadMember(scratch, in, reader);
                       }
                   },
                   std::move(remap)});
    return *this;
}

template <class T>
template <class M, class C>
Fields<T>& Fields<T>::Field(std::string_view name, M C::*member) {
    static_assert(!content_detail::RefLike<M>(), "a reference field is listed with Ref");
    static_assert(!content_detail::AssetLike<M>(), "an asset field is listed with Asset");
    return Add(name, member);
}

template <class T>
template <class M, class C>
Fields<T>& Fields<T>::Ref(std::string_view name, M C::*member) {
    static_assert(content_detail::RefLike<M>(), "Ref takes an engine::Ref<X> or std::vector<engine::Ref<X>>");
    return Add(name, member);
}

template <class T>
template <class M, class C>
Fields<T>& Fields<T>::Asset(std::string_view name, M C::*member) {
    static_assert(content_detail::AssetLike<M>(),
                  "Asset takes a std::shared_ptr<const A> or a std::vector of them (assets are read-only)");
    return Add(name, member);
}

template <class T>
template <class B>
Fields<T>& Fields<T>::Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B> needs a base class of the type");
    for (const auto& entry : Fields<B>::Of().Entries()) {
        Remap remap;
        if (entry.remap) remap = [base = entry.remap](T& copy, const CloneMap& map) { base(copy, map); };
        AddEntry(Entry{entry.name,
                       [read = entry.read](T* owner, const JsonValue& in, FieldReader& reader) {
                           read(owner, in, reader);
                       },
                       std::move(remap)});
    }
    return *this;
}

}  // namespace engine
