#pragma once
// Designer data: configuration assets, object templates and scenes, read as JSON from one content root (the
// game's <source>/content, a test's tests/content), each kind in its folder and named by a resources path
// (ResourcePath.h) without the extension:
//
//   assets/<path>.json      one asset; "type" names its registered type, the other members are its fields:
//                           {"type": "EntityData", "_name": "Door", "_iconColor": [1, 0.5, 0, 1]}
//   templates/<path>.json   one object (below)
//   scenes/<path>.json      an array of objects: the scene's root objects, in order
//
// An object (every member optional; an unknown member is an error):
//   {
//     "name": "Door", "tag": "Untagged", "layer": "Interaction", "active": true,
//     "transform": {"position": [0, 0, 2], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//     "components": [
//       {"type": "OpenInteraction", "enabled": true, "_openDuration": 0.5, "_door": "Door/Hinge:Transform"}
//     ],
//     "children": [{"name": "Hinge"}]
//   }
// The layer goes by name (Layers::Define names the project's layers first); rotation is Euler angles in
// degrees. A component is its registered type name, "enabled" for behaviours, and its fields as Fields.h
// writes them. Refs are paths inside the same file, so a template cannot point into a scene.
//
// An object in a scene or template may instead be an instance of a template, with its own name (else the
// template's), "active" flag and transform parts (each else the template's); nothing else:
//   {"template": "Characters/PlayerRig", "name": "Player", "transform": {"position": [0, 0, 5]}}
// Its objects and components are the template's, whose refs point inside this copy. The file holding it
// reaches into it by path through the instance's name ("Player/Head/Camera:Camera"). A missing template is
// an error at the "template" member; a template may not hold an instance of itself.
//
// A member written twice in one object is an error: "<file>: $[0].components[1]: repeated member "_door"".
//
// Every error in a file (unknown type, field or layer, a value of the wrong kind, a ref to nothing, a missing
// file, malformed JSON) is a ContentException naming the file and the JSON path:
//   ".../tests/content/templates/broken.json: $.components[1]._openDuration: expected a number, found a
//   string"
//
// Types register once, at start-up, before any content is read:
//   engine::Content::RegisterComponent<OpenInteraction>("OpenInteraction");
//   engine::Content::RegisterAsset<EntityData, IEntityData>("EntityData");   // loadable as either
//   engine::Content::RegisterValue<EnableWaypoint, IEvent>("EnableWaypoint");  // inline, as an IEvent
// Registration is explicit rather than by static registrars, which a static library drops unseen.
//
// Main thread only. Assets and templates are cached by path until SetRoot or ClearCache.

#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/content/FieldReaders.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/di/Resolver.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Container;
class Scene;

// A scene file that LoadSceneInto has just built: its objects exist with their fields and refs set, nothing
// has woken and the scene's container is not built yet. The roots stay inactive until the load ends; then
// each takes its flag in `rootsActive` (what the file says).
struct BuiltScene {
    std::string_view path;  // the resources path
    const std::string& file;
    Scene& scene;
    const std::vector<GameObject*>& roots;
    const std::vector<bool>& rootsActive;
};

// A component type the files can name.
struct ComponentType {
    std::string name;
    const std::type_info* type = nullptr;
    bool behaviour = false;
    Component& (*add)(GameObject& object) = nullptr;
    // Reads the component's object (its "type" and "enabled" aside) into `owner`, or only checks it when
    // null.
    void (*read)(Component* owner, const JsonValue& in, FieldReader& reader,
                 std::string_view typeName) = nullptr;
    void* (*self)(Component& component) = nullptr;  // the T object, which the injector expects
    Injector injector;                              // empty when T has no Construct/Inject
    // Throws a null T*, so that a catch clause can tell whether T is a given class or derives from it
    // (IsComponentA): type_info alone cannot answer that.
    void (*throwNull)() = nullptr;
};

// True when the registered type is B or a public class derived from it.
template <class B>
[[nodiscard]] bool IsComponentA(const ComponentType& type) {
    if (!type.throwNull) return false;
    try {
        type.throwNull();
    } catch (B*) {
        return true;
    } catch (...) {
    }
    return false;
}

// An asset type the files can name.
struct AssetType {
    struct View {
        const std::type_info* type;
        std::shared_ptr<const void> (*cast)(const std::shared_ptr<const void>& asset);
    };
    std::string name;
    const std::type_info* type = nullptr;
    std::shared_ptr<const void> (*read)(const JsonValue& in, FieldReader& reader,
                                        std::string_view typeName) = nullptr;
    std::vector<View> views;  // the type itself first, then the bases it is loadable as
};

// A value type: an object written inline in a field of a component, asset or other value (Fields.h), behind
// an interface.
struct ValueType {
    struct View {
        const std::type_info* type;
        std::shared_ptr<void> (*cast)(const std::shared_ptr<void>& value);
    };
    std::string name;
    const std::type_info* type = nullptr;
    std::shared_ptr<void> (*read)(const JsonValue& in, FieldReader& reader,
                                  std::string_view typeName) = nullptr;
    // A copy of the T at `original`, its refs remapped (CloneValue).
    std::shared_ptr<void> (*clone)(const void* original, const CloneMap& map) = nullptr;
    std::vector<View> views;  // the type itself first, then the interfaces fields may hold it as
};

class Content {
public:
    // T: a default-constructible component with a public static Describe(engine::Fields<T>&) (or no fields).
    // The name is what files write in "type". Registering the same type under the same name again does
    // nothing; a name or type already taken otherwise throws InvalidOperationException.
    template <class T>
    static void RegisterComponent(std::string name);
    // T: a default-constructible class with Describe(engine::Fields<T>&); Views: bases of T that
    // LoadAsset and asset fields may ask for. An asset whose values must agree (a range, a divisor) has a
    // `void CheckContent(engine::FieldReader&) const`, called once its fields are read, that refuses bad
    // ones with the reader's Fail (its Path names the field).
    template <class T, class... Views>
    static void RegisterAsset(std::string name);
    // T: a default- and copy-constructible class with Describe(engine::Fields<T>&) (or no fields);
    // Interfaces: the bases of T that a std::shared_ptr<I> field may hold it as. Names are their own space,
    // apart from components' and assets'; the same rules of repetition hold.
    template <class T, class... Interfaces>
    static void RegisterValue(std::string name);
    [[nodiscard]] static const ComponentType* FindComponentType(std::string_view name);
    [[nodiscard]] static const AssetType* FindAssetType(std::string_view name);
    [[nodiscard]] static const ValueType* FindValueType(std::string_view name);
    [[nodiscard]] static const ValueType* FindValueType(const std::type_info& type);

    // The folder that holds assets/, templates/ and scenes/. Clears the caches.
    static void SetRoot(const std::filesystem::path& root);
    [[nodiscard]] static const std::filesystem::path& Root();
    static void ClearCache();

    // The asset at content/assets/<path>.json, read on first use and shared afterwards. Throws
    // ContentException for a bad path, a bad file, or an asset that is neither a T nor registered as one.
    template <class T>
    static std::shared_ptr<const T> LoadAsset(std::string_view path) {
        return std::static_pointer_cast<const T>(LoadAssetView(path, typeid(T)));
    }
    // Every T asset under content/assets/<folder>/ (subfolders too), in the order of their resources paths
    // (ordinal). A missing folder gives none; a file there that is not a T throws as LoadAsset does.
    template <class T>
    static std::vector<std::shared_ptr<const T>> LoadAssets(std::string_view folder) {
        std::vector<std::shared_ptr<const T>> assets;
        for (const auto& path : AssetPathsIn(folder)) assets.push_back(LoadAsset<T>(path));
        return assets;
    }
    // The resources paths of the asset files under content/assets/<folder>/, sorted.
    [[nodiscard]] static std::vector<std::string> AssetPathsIn(std::string_view folder);

    // The template at content/templates/<path>.json, checked and cached on first use.
    static std::shared_ptr<const ObjectTemplate> LoadTemplate(std::string_view path);
    // Reads a template as data, building nothing: the first component of its root that is a T (registered
    // as T or as a class derived from it), with the members that D lists read into a new D (assets loaded;
    // the members D does not list are skipped). None when the root has no such component. D lists no refs.
    template <class T, class D>
    [[nodiscard]] static std::optional<D> InspectRootComponent(const ObjectTemplate& original);

    // A new hierarchy built from the template, named "<name>(Clone)": under `parent` with the template's
    // local pose, else a root of the active scene at the template's pose (or at `position`/`rotation`, world
    // space). Before anything of it wakes, every ref points into the new hierarchy and, with a container,
    // every component with an injection method has had it called. Then it becomes active as the template
    // says, so Awake/OnEnable run before this returns. On an error nothing is left in the scene.
    static GameObject& Instantiate(const ObjectTemplate& original, Transform* parent = nullptr,
                                   Container* container = nullptr);
    static GameObject& Instantiate(const ObjectTemplate& original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr,
                                   Container* container = nullptr);

    // Builds the scene file content/scenes/<path>.json into `scene` the same way, refs across its root
    // objects resolved, and returns the roots in file order. Nothing is cached: the file is read each time.
    // Without a container, a scene holding a SceneContext builds its own first (SceneContext.h).
    static std::vector<GameObject*> LoadSceneInto(std::string_view path, Scene& scene,
                                                  Container* container = nullptr);
    // Runs `handler` on every scene file LoadSceneInto builds (BuiltScene), in the order added, before the
    // scene's container is built: the place for layers above this one to prepare what the scene's services
    // and objects find when they start (a navigation mesh, say). An exception fails the load.
    // Handlers stay for the life of the process.
    static void AddSceneBuiltHandler(std::function<void(const BuiltScene&)> handler);
    // Reads content/scenes/<path>.json and checks it as LoadSceneInto would (types, fields, layers, the
    // assets, templates and scenes it names, refs across its root objects) without building anything, so a
    // broken scene can stop a start before the first scene loads. Throws the ContentException a load would.
    static void CheckScene(std::string_view path);
    // True when content/scenes/<path>.json exists (false for a bad path).
    [[nodiscard]] static bool SceneExists(std::string_view path);
    // True when content/templates/<path>.json exists (false for a bad path).
    [[nodiscard]] static bool TemplateExists(std::string_view path);

private:
    friend class FieldReader;
    static void AddComponentType(ComponentType type, const std::vector<std::string>& fieldNames);
    static void AddAssetType(AssetType type, const std::vector<std::string>& fieldNames);
    static void AddValueType(ValueType type, const std::vector<std::string>& fieldNames);
    static std::shared_ptr<const void> LoadAssetView(std::string_view path, const std::type_info& view);

    template <class T>
    static std::vector<std::string> FieldNames() {
        std::vector<std::string> names;
        for (const auto& entry : Fields<T>::Of().Entries()) names.push_back(entry.name);
        return names;
    }
};

template <class T>
void Content::RegisterComponent(std::string name) {
    static_assert(std::derived_from<T, Component>, "RegisterComponent needs a component type");
    static_assert(!std::is_same_v<T, Transform>, "every object has its Transform; files write \"transform\"");
    static_assert(std::is_default_constructible_v<T> && !std::is_abstract_v<T>,
                  "a component built from content needs a default constructor");
    ComponentType type;
    type.name = std::move(name);
    type.type = &typeid(T);
    type.behaviour = std::is_base_of_v<Behaviour, T>;
    type.add = [](GameObject& object) -> Component& { return object.AddComponent<T>(); };
    type.read = [](Component* owner, const JsonValue& in, FieldReader& reader, std::string_view typeName) {
        content_detail::ReadObjectFields<T>(owner ? static_cast<T*>(owner) : nullptr, in, reader, typeName,
                                            {"type", "enabled"});
    };
    type.self = [](Component& component) -> void* { return static_cast<T*>(&component); };
    type.injector = InjectorFor<T>();
    type.throwNull = [] { throw static_cast<T*>(nullptr); };
    AddComponentType(std::move(type), FieldNames<T>());
}

template <class T, class D>
std::optional<D> Content::InspectRootComponent(const ObjectTemplate& original) {
    const TemplateNode& root = original.Root();
    const auto& components = root.components;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const TemplateComponent& component = components[i];
        if (!component.type || !IsComponentA<T>(*component.type)) continue;
        // An instance's components are its template's, whose file their fields were written in.
        FieldReader reader(root.instanceOf ? root.instanceOf->File() : original.File(),
                           FieldReader::Mode::NoRefs);
        reader.Path().PushMember("components");
        reader.Path().PushIndex(i);
        D data{};
        const Fields<D>& fields = Fields<D>::Of();
        for (const auto& [key, member] : component.fields.items()) {
            const auto* entry = fields.Find(key);
            if (!entry) continue;
            reader.Path().PushMember(entry->name);
            entry->read(&data, member, reader);
            reader.Path().Pop();
        }
        return data;
    }
    return std::nullopt;
}

template <class T, class... Views>
void Content::RegisterAsset(std::string name) {
    static_assert(std::is_class_v<T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>,
                  "an asset type needs a default constructor");
    static_assert((std::is_convertible_v<const T*, const Views*> && ...),
                  "each view must be a public base of the asset type");
    AssetType type;
    type.name = std::move(name);
    type.type = &typeid(T);
    type.read = [](const JsonValue& in, FieldReader& reader, std::string_view typeName) {
        auto asset = std::make_shared<T>();
        content_detail::ReadObjectFields<T>(asset.get(), in, reader, typeName, {"type"});
        if constexpr (requires(const T& read) { read.CheckContent(reader); }) asset->CheckContent(reader);
        return std::shared_ptr<const void>(std::shared_ptr<const T>(std::move(asset)));
    };
    type.views.push_back({&typeid(T), [](const std::shared_ptr<const void>& asset) { return asset; }});
    (type.views.push_back({&typeid(Views),
                           [](const std::shared_ptr<const void>& asset) {
                               // The pointer to the base subobject, sharing the asset's ownership.
                               std::shared_ptr<const Views> view = std::static_pointer_cast<const T>(asset);
                               return std::shared_ptr<const void>(view);
                           }}),
     ...);
    AddAssetType(std::move(type), FieldNames<T>());
}

template <class T, class... Interfaces>
void Content::RegisterValue(std::string name) {
    static_assert(std::is_class_v<T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>,
                  "a value type needs a default constructor");
    static_assert(std::is_copy_constructible_v<T>, "a value type is copied for Instantiate");
    static_assert(!std::derived_from<T, Object>, "scene objects and components are referred to, not inlined");
    static_assert((std::is_convertible_v<T*, Interfaces*> && ...), "each interface must be a public base");
    ValueType type;
    type.name = std::move(name);
    type.type = &typeid(T);
    type.read = [](const JsonValue& in, FieldReader& reader, std::string_view typeName) {
        auto value = std::make_shared<T>();
        content_detail::ReadObjectFields<T>(value.get(), in, reader, typeName, {"type"});
        return std::shared_ptr<void>(std::move(value));
    };
    type.clone = [](const void* original, const CloneMap& map) {
        auto copy = std::make_shared<T>(*static_cast<const T*>(original));
        for (const auto& entry : Fields<T>::Of().Entries()) {
            if (entry.remap) entry.remap(*copy, map);
        }
        return std::shared_ptr<void>(std::move(copy));
    };
    type.views.push_back({&typeid(T), [](const std::shared_ptr<void>& value) { return value; }});
    (type.views.push_back({&typeid(Interfaces),
                           [](const std::shared_ptr<void>& value) {
                               // The pointer to the interface subobject, sharing the value's ownership.
                               std::shared_ptr<Interfaces> view = std::static_pointer_cast<T>(value);
                               return std::shared_ptr<void>(view);
                           }}),
     ...);
    AddValueType(std::move(type), FieldNames<T>());
}

}  // namespace engine
