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
//   AnimationCurve                            an array of keys: [{"time": 0, "value": 0, "outTangent": 2},
//                                             {"time": 1, "value": 1}]; tangents 0 when left out. With wrap
//                                             modes: {"keys": [...], "preWrapMode": "Loop", "postWrapMode":
//                                             "PingPong"}; each "Clamp" (hold the end value) when left out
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
//   std::shared_ptr<I> (I not const)          an object of its own, inline: "type" names a type registered
//                                             as an I (Content::RegisterValue), the other members are that
//                                             type's fields: {"type": "EnableWaypoint", "_active": true}.
//                                             null leaves it empty. Listed with Field.
//   std::vector of any of these               an array
//   std::map or std::unordered_map keyed by   an object keyed by member names (not numbers), each member at
//   a named enumeration, of any of these      most once: {"Start": "States/Start:FarmStart"}. Listed with Ref
//                                             or Asset when it holds refs or assets, else with Field.
// Refs are resolved once every object of the file exists, so a field may point at an object further down.
//
// A component that holds inline objects copies them for Instantiate with CloneValues in its OnCloned (each a
// copy of its registered type, refs inside pointed into the copied hierarchy); until then the copy shares
// the original's.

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
#include "engine/json/JsonFwd.h"
#include "engine/math/Types.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class CloneMap;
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
    // The inline object `in` of a value type registered as `view` (Content::RegisterValue), read with its
    // fields, as a pointer to its `view` part; or ContentException naming this place.
    std::shared_ptr<void> ReadValue(const JsonValue& in, const std::type_info& view);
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
    // Points the refs of the field of a copy into the copied hierarchy, copying its inline objects.
    using Remap = std::function<void(T& copy, const CloneMap& map)>;
    struct Entry {
        std::string name;
        Read read;
        Remap remap;  // empty for a field that cannot hold refs
    };

    // Listing a field only declares it here: the readers behind these four are defined in FieldReaders.h,
    // which the files that register content include, so a component's header stays cheap to include.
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
// A copy of the value `object` of registered type `type` with its refs remapped, as a pointer to its `view`
// part. Throws InvalidOperationException for a type not registered as a value.
std::shared_ptr<void> CloneValue(const void* object, const std::type_info& type, const std::type_info& view,
                                 const CloneMap& map);
}  // namespace content_detail

// For a component's OnCloned: replaces an inline object (Content::RegisterValue) shared with the original by
// a copy of its own, whose refs into the copied hierarchy point at the copies. Throws
// InvalidOperationException for an object whose type is not registered as a value (it cannot be copied).
template <class I>
void CloneValue(std::shared_ptr<I>& value, const CloneMap& map) {
    static_assert(std::is_polymorphic_v<I> && !std::is_const_v<I>, "inline objects live behind an interface");
    if (!value) return;
    const I& object = *value;
    value = std::static_pointer_cast<I>(
        content_detail::CloneValue(dynamic_cast<const void*>(&object), typeid(object), typeid(I), map));
}
template <class I>
void CloneValues(std::vector<std::shared_ptr<I>>& values, const CloneMap& map) {
    for (auto& value : values) CloneValue(value, map);
}

}  // namespace engine
