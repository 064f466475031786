#pragma once
// The editor fields of a component or asset type, listed once, in a public static Describe:
//
//   static void Describe(engine::Fields<OpenInteraction>& f) {
//       f.Field("_openDuration", &OpenInteraction::_openDuration)   // a value
//           .Ref("_door", &OpenInteraction::_door)                  // an object or component of the same
//           file .Asset("_data", &OpenInteraction::_data);               // a configuration asset, by
//           resources path
//   }
//
// A derived type lists its base's fields with `f.Base<InteractableEntity>()`. Members a file leaves out keep
// the values the constructor gave them; a member the type does not list is an error.
//
// How content files write each kind of field:
//   bool, numbers, strings, enumerations (member name or number), std::optional, string-keyed maps, JSON
//   records (RecordFields.h)                  as engine/json reads them
//   Vector2, Vector3, Vector4                 [x, y], [x, y, z], [x, y, z, w]
//   Quaternion                                [x, y, z, w], normalised when read (a zero one is an error)
//   Color                                     [r, g, b] (alpha 1) or [r, g, b, a], each 0..1
//   Sprite                                    its name: "Icons/Door"
//   SceneReference                            the scene's resources path: "Farm" (content/scenes/Farm.json)
//   Ref<T>                                    "Door/Hinge": the object reached by names from a top-level
//   object
//                                             of the file down, '/' between; "Door/Hinge:Transform": its
//                                             component of that registered type (the first one). Without a
//                                             component the object itself is taken when it is a T, else its
//                                             first component that is a T. null or "" leaves the ref empty.
//   std::shared_ptr<const A>                  the resources path of an asset (content/assets/<path>.json),
//                                             loaded once and shared; for A = ObjectTemplate a template
//                                             (content/templates/<path>.json). null or "" leaves it empty.
//   a type with its own Describe(Fields<S>&)  an object of its fields (refs and assets inside work as above)
//   std::vector of any of these               an array
// Refs are resolved once every object of the file exists, so a field may point at an object further down.

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/content/ResourcePath.h"
#include "engine/content/SceneReference.h"
#include "engine/content/Sprite.h"
#include "engine/di/Resolver.h"
#include "engine/json/JsonValue.h"
#include "engine/json/RecordFields.h"
#include "engine/math/Types.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class ObjectTemplate;
template <class T>
class Fields;

// A type that lists its editor fields with a public `static void Describe(engine::Fields<T>&)`.
template <class T>
concept ContentDescribed = std::is_class_v<T> && requires(Fields<T>& fields) {
    T::Describe(fields);
};

// The state of reading one content file: where in the file it is (for errors), the refs waiting for their
// objects, and access to the assets and templates that fields name. Made by the loader (Content.cpp).
class FieldReader {
public:
    // Points a ref at `object`, or at `component` of it when the file named one; false when that is not of
    // the ref's type.
    using Assign = std::function<bool(GameObject& object, Component* component)>;
    struct PendingRef {
        std::string target;    // "Door/Hinge:Transform"
        std::string where;     // "$.components[0]._door"
        std::string expected;  // the ref's type, for the message
        Assign assign;         // empty while only validating
    };

    enum class Mode {
        Build,     // values go into the objects being built; refs are assigned once all exist
        Validate,  // values go into scratch copies; refs are only checked against the file's objects
        NoRefs,    // an asset: a ref field is an error
    };

    FieldReader(std::string file, Mode mode) : _file(std::move(file)), _mode(mode) {}

    [[nodiscard]] const std::string& File() const { return _file; }
    [[nodiscard]] Mode GetMode() const { return _mode; }
    [[nodiscard]] json::JsonPath& Path() { return _path; }
    // "$.components[1]._door"
    [[nodiscard]] std::string Where() const;

    // Throw ContentException: "<file>: <where>: <problem>" / "...: expected <expected>, found <kind>".
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void Mismatch(std::string_view expected, const JsonValue& found) const;
    // A JsonException from engine/json, thrown with this reader's path inside the file, with the file added.
    [[noreturn]] void Rethrow(const JsonException& error) const;

    void AddRef(const std::string& target, std::string expected, Assign assign);
    [[nodiscard]] std::vector<PendingRef>& Refs() { return _refs; }

    // An asset's view of type `view` (the asset's own type or a base it registered), or ContentException
    // naming this place and the asset's file.
    std::shared_ptr<const void> LoadAsset(const std::string& path, const std::type_info& view);
    std::shared_ptr<const ObjectTemplate> LoadTemplate(const std::string& path);
    SceneReference ReadScene(const std::string& path);

private:
    std::string _file;
    Mode _mode;
    json::JsonPath _path;
    std::vector<PendingRef> _refs;
};

template <class T>
class Fields {
public:
    // Reads `in` into the field of `owner`; with a null owner into a scratch value (validation only).
    using Read = std::function<void(T* owner, const JsonValue& in, FieldReader& reader)>;
    struct Entry {
        std::string name;
        Read read;
    };

    // A value field (everything but refs and assets, which have their own methods).
    template <class M, class C>
    Fields& Field(std::string_view name, M C::*member);
    // An Ref<X> or std::vector<Ref<X>> field.
    template <class M, class C>
    Fields& Ref(std::string_view name, M C::*member);
    // An std::shared_ptr<const A> or std::vector of them.
    template <class M, class C>
    Fields& Asset(std::string_view name, M C::*member);
    // Every field of the base class B (listed by B::Describe).
    template <class B>
    Fields& Base();

    [[nodiscard]] const std::vector<Entry>& Entries() const { return _entries; }
    [[nodiscard]] const Entry* Find(std::string_view name) const {
        for (const auto& entry : _entries) {
            if (entry.name == name) return &entry;
        }
        return nullptr;
    }

    // The field list of T, built on first use (empty for a type without Describe).
    static const Fields& Of() {
        static const Fields fields = [] {
            Fields f;
            if constexpr (ContentDescribed<T>) T::Describe(f);
            return f;
        }();
        return fields;
    }

private:
    template <class M, class C>
    Fields& Add(std::string_view name, M C::*member);
    void AddEntry(Entry entry) {
        if (Find(entry.name)) throw InvalidOperationException("Field \"" + entry.name + "\" is listed twice");
        _entries.push_back(std::move(entry));
    }

    std::vector<Entry> _entries;
};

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

template <class>
struct IsVector : std::false_type {};
template <class E, class Alloc>
struct IsVector<std::vector<E, Alloc>> : std::true_type {
    using Element = E;
};

template <class M>
constexpr bool RefLike() {
    if constexpr (IsVector<M>::value) return IsRef<typename IsVector<M>::Element>::value;
    return IsRef<M>::value;
}
template <class M>
constexpr bool AssetLike() {
    if constexpr (IsVector<M>::value) return IsAssetPtr<typename IsVector<M>::Element>::value;
    return IsAssetPtr<M>::value;
}

template <class M>
constexpr bool IsMath() {
    return std::is_same_v<M, Vector2> || std::is_same_v<M, Vector3> || std::is_same_v<M, Vector4> ||
           std::is_same_v<M, Quaternion> || std::is_same_v<M, Color>;
}

// Types this layer reads itself; everything else goes to engine/json.
template <class M>
constexpr bool OwnKind() {
    if constexpr (IsVector<M>::value) {
        return OwnKind<typename IsVector<M>::Element>();
    } else {
        return IsRef<M>::value || IsAssetPtr<M>::value || ContentDescribed<M> || IsMath<M>() ||
               std::is_same_v<M, Sprite> || std::is_same_v<M, SceneReference>;
    }
}

// Reads `count` numbers from an array of `count` (or, when `optionalLast`, one fewer) into `out`.
// Returns how many were read.
std::size_t ReadFloats(const JsonValue& in, float* out, std::size_t count, bool optionalLast, FieldReader& r);
Quaternion ReadQuaternion(const JsonValue& in, FieldReader& r);

// True for null and "": an empty ref or asset.
inline bool IsEmptyName(const JsonValue& in) {
    return in.is_null() || (in.is_string() && in.get_ref<const std::string&>().empty());
}

template <class M>
void ReadMember(M& value, const JsonValue& in, FieldReader& r);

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
    AddEntry(Entry{std::string(name), [member](T* owner, const JsonValue& in, FieldReader& reader) {
                       if (owner) {
                           content_detail::ReadMember(owner->*member, in, reader);
                       } else {
                           M scratch{};
                           content_detail::ReadMember(scratch, in, reader);
                       }
                   }});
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
        AddEntry(Entry{entry.name, [read = entry.read](T* owner, const JsonValue& in, FieldReader& reader) {
                           read(owner, in, reader);
                       }});
    }
    return *this;
}

}  // namespace engine
