/*
 * Reads JSON documents under the content root into assets, object templates and scenes, and builds
 * live objects from them. Objects take several passes: ParseNode makes a tree of TemplateNodes,
 * Fill makes the objects, ReadComponents reads the fields, and ResolveRefs connects references by
 * name once every object exists. Validate mode runs the parsing, field and reference passes with
 * null in place of the objects. Registered types, caches and the guards against endless loading
 * share one State, and a type must be registered before a document that names it is read.
 */
#include "engine/content/Content.h"

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <typeindex>
#include <unordered_map>

#include "engine/content/FieldReaders.h"
#include "engine/content/SceneContext.h"
#include "engine/di/Container.h"
#include "engine/math/Math.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// The object is kept untyped; the views of `type` turn it into the type a caller asks for. `file`
// is there for the message when none fits.
struct CachedAsset {
    std::shared_ptr<const void> object;
    const AssetType* type;
    std::string file;
};

// The types sit behind unique_ptr, so pointers handed out stay valid while the maps grow.
// valueTypesByType points into valueTypes, and AddValueType fills both. The transparent
// std::less<> lets a string_view be looked up without making a string.
struct State {
    std::filesystem::path root;
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> componentTypes;
    std::map<std::string, std::unique_ptr<AssetType>, std::less<>> assetTypes;
    std::map<std::string, std::unique_ptr<ValueType>, std::less<>> valueTypes;
    std::unordered_map<std::type_index, const ValueType*> valueTypesByType;  // for copies, by dynamic type
    std::map<std::string, CachedAsset, std::less<>> assets;
    std::map<std::string, std::shared_ptr<ObjectTemplate>, std::less<>> templates;
    std::set<std::string, std::less<>> loadingAssets;  // finds an asset that names itself through its fields
    std::set<std::string, std::less<>> parsingTemplates;  // finds a template that holds an instance of itself
    std::vector<std::function<void(const BuiltScene&)>> sceneBuiltHandlers;
};

State& GetState() {
    // Made at the first call, so it is ready even for a type registered during static
    // initialisation.
    static State state;
    return state;
}

// The file of a resources path in one folder of the root. Throws ContentException for a bad path.
std::string FileOf(std::string_view folder, std::string_view path) {
    // Checked first, so a bad path is reported as such even when no root is set.
    // "Characters/PlayerRig" in "templates" becomes root/templates/Characters/PlayerRig.json.
    CheckResourcePath(path);
    const auto& root = GetState().root;
    if (root.empty()) throw InvalidOperationException("The content root is not set (Content::SetRoot)");
    return (root / folder / (std::string(path) + ".json")).string();
}

// One open object or array of a document being parsed, for the place of a repeated member.
struct ParseFrame {
    bool object = false;
    std::set<std::string, std::less<>> keys;  // an object's members so far
    std::string key;                          // the member being read
    std::size_t index = 0;                    // an array's elements so far
};

// The JSON path of the innermost open object or array: "$.components[0]._states".
std::string OpenPlace(const std::vector<ParseFrame>& frames) {
    std::string place = "$";
    // Stops one short of the last frame, which is the innermost container itself: its key or index
    // would name something inside it. With a single frame the place is "$".
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        if (frames[i].object) {
            place += "." + frames[i].key;
        } else {
            place += "[" + std::to_string(frames[i].index) + "]";
        }
    }
    return place;
}

// Parses a content document. The JSON model keeps one of two members with the same name and drops the
// other unseen, so a repeated member is refused here, with its place.
JsonValue ParseDocument(const std::string& file, const std::string& text) {
    std::vector<ParseFrame> frames;
    // Counts an element of the enclosing array once it is complete, so while element 2 is being
    // read the index is 2. Inside an object it does nothing, as the key gives the place there. A
    // container counts as an element of its parent, hence the call after its own frame is popped.
    auto element = [&frames] {
        if (!frames.empty() && !frames.back().object) ++frames.back().index;
    };
    const auto track = [&](int, JsonValue::parse_event_t event, JsonValue& parsed) {
        using Event = JsonValue::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                frames.push_back(ParseFrame{event == Event::object_start, {}, {}, 0});
                break;
            case Event::key: {
                // The object_start event pushed this frame, and the frames of finished nested
                // containers are popped, so the back is the object the key belongs to.
                ParseFrame& frame = frames.back();
                frame.key = parsed.get<std::string>();
                if (!frame.keys.insert(frame.key).second) {
                    throw ContentException(file + ": " + OpenPlace(frames) + ": repeated member \"" +
                                           frame.key + "\"");
                }
                break;
            }
            case Event::object_end:
            case Event::array_end:
                frames.pop_back();
                element();
                break;
            case Event::value:
                element();
                break;
        }
        // True tells the parser to keep the value; the callback only watches.
        return true;
    };
    try {
        return JsonValue::parse(text, track);
    } catch (const nlohmann::json::exception&) {
        // Malformed: the JSON layer words the message.
    }
    try {
        (void)json::Parse(text);
    } catch (const JsonException& parseError) {
        throw ContentException(file + ": " + parseError.what());
    }
    // Reached if the second parse accepts what the first one refused, so the function still ends
    // in an error.
    throw ContentException(file + ": Malformed JSON");
}

JsonValue ReadDocument(const std::string& file) {
    std::error_code error;
    // The overload with an error code gives false instead of throwing, so a folder or an
    // unreachable path ends in the same ContentException as a file that is not there.
    if (!std::filesystem::is_regular_file(file, error)) throw ContentException(file + ": file not found");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentException(file + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseDocument(file, text.str());
}

void CheckTypeName(std::string_view kind, const std::string& name) {
    // ResolveRefs splits a target such as "Player/Hand:Collider" at ':' and '/', so a type name
    // holding one of them could not be referred to. The quote is kept out because messages put
    // names in quotes.
    if (name.empty() || name.find_first_of(":/\"") != std::string::npos) {
        throw InvalidOperationException("Invalid " + std::string(kind) + " type name \"" + name + "\"");
    }
}

void CheckReserved(const std::string& type, const std::vector<std::string>& fieldNames,
                   std::initializer_list<std::string_view> reserved) {
    // Fields stand in the same JSON object as the loader's own members. A field called "type"
    // would be read from the type name.
    for (const auto& field : fieldNames) {
        for (const auto name : reserved) {
            if (field == name) {
                throw InvalidOperationException("Field \"" + field + "\" of " + type +
                                                " has a name the content files use themselves");
            }
        }
    }
}

// --- Objects --------------------------------------------------------------------------------------------

const std::string& StringMember(const JsonValue& in, FieldReader& r) {
    // The result refers into the document, so it must not be used after that value is gone.
    if (!in.is_string()) r.Mismatch("a string", in);
    return in.get_ref<const std::string&>();
}

// Settles the component's type and enabled flag and leaves its other fields unread, because their
// targets do not exist yet. On a failure the path stays pushed, which is what gives the message
// its place.
TemplateComponent ParseComponent(const JsonValue& in, FieldReader& r) {
    if (!in.is_object()) r.Mismatch("an object", in);
    const auto typeMember = in.find("type");
    if (typeMember == in.end()) r.Fail("the component's \"type\" is missing");
    r.Path().PushMember("type");
    if (!typeMember->is_string()) r.Mismatch("a component type name", *typeMember);
    const auto& name = typeMember->get_ref<const std::string&>();
    if (name == "Transform") r.Fail("every object has its Transform: write it as the object's \"transform\"");
    const ComponentType* type = Content::FindComponentType(name);
    if (!type) r.Fail("unknown component type \"" + name + "\"");
    r.Path().Pop();

    // An empty `enabled` means the document does not say, and Fill then leaves the component's own
    // default.
    TemplateComponent component{type, in, std::nullopt};
    if (const auto enabled = in.find("enabled"); enabled != in.end()) {
        r.Path().PushMember("enabled");
        // Fill casts the component to Behaviour whenever the flag is set, so this refusal is what
        // makes that cast valid.
        if (!type->behaviour) r.Fail(name + " is not a behaviour: it has no enabled flag");
        if (!enabled->is_boolean()) r.Mismatch("a boolean", *enabled);
        component.enabled = enabled->get<bool>();
        r.Path().Pop();
    }
    return component;
}

// Writes just the parts the document gives. A template instance relies on this: with only
// "position" given it keeps the template's rotation and scale.
void ParseTransform(TemplateNode& node, const JsonValue& value, FieldReader& r) {
    if (!value.is_object()) r.Mismatch("an object", value);
    for (const auto& [part, pose] : value.items()) {
        r.Path().PushMember(part);
        if (part == "position") {
            content_detail::ReadMember(node.position, pose, r);
        } else if (part == "rotation") {
            // Rotations are written as three Euler angles here, unlike the four numbers that
            // ReadQuaternion takes.
            Vector3 euler{0, 0, 0};
            content_detail::ReadMember(euler, pose, r);
            node.rotation = Rotation::Euler(euler);
        } else if (part == "scale") {
            content_detail::ReadMember(node.scale, pose, r);
        } else {
            r.Fail("unknown member of a transform (position, rotation, scale)");
        }
        r.Path().Pop();
    }
}

// {"template": "Characters/PlayerRig", "name": "Player", "active": false, "transform": {...}}: the
// template's root with the instance's name, flag and pose parts where it gives them.
TemplateNode ParseInstance(const JsonValue& in, FieldReader& r) {
    // ParseNode has checked that the member is there.
    const JsonValue& path = in.at("template");
    r.Path().PushMember("template");
    auto original = r.LoadTemplate(StringMember(path, r));
    r.Path().Pop();
    const TemplateNode& root = original->Root();
    // The template is cached and shared, so the instance gets its own copy of the nodes to
    // override. The components and children come along so that references in the outer document
    // can walk into the instance by name.
    TemplateNode node;
    node.name = root.name;
    node.tag = root.tag;
    node.layer = root.layer;
    node.active = root.active;
    node.position = root.position;
    node.rotation = root.rotation;
    node.scale = root.scale;
    node.components = root.components;
    node.children = root.children;
    // Keeps the template alive as long as the node, and tells ReadComponents to read this subtree
    // as the template's own document.
    node.instanceOf = std::move(original);
    for (const auto& [key, value] : in.items()) {
        r.Path().PushMember(key);
        if (key == "name") {
            node.name = StringMember(value, r);
        } else if (key == "active") {
            if (!value.is_boolean()) r.Mismatch("a boolean", value);
            node.active = value.get<bool>();
        } else if (key == "transform") {
            // Runs on the pose copied from the template above, so this loop has to come after the
            // copying.
            ParseTransform(node, value, r);
        } else if (key != "template") {
            // Tag, layer, components and children cannot be overridden; they end here as well.
            r.Fail("unknown member of a template instance (template, name, active, transform)");
        }
        r.Path().Pop();
    }
    return node;
}

TemplateNode ParseNode(const JsonValue& in, FieldReader& r) {
    if (!in.is_object()) r.Mismatch("an object", in);
    // Tested before the loop because the two forms allow different members. One "template" member
    // makes the whole object an instance.
    if (in.contains("template")) return ParseInstance(in, r);
    TemplateNode node;
    for (const auto& [key, value] : in.items()) {
        r.Path().PushMember(key);
        if (key == "name") {
            node.name = StringMember(value, r);
        } else if (key == "tag") {
            node.tag = StringMember(value, r);
        } else if (key == "layer") {
            const auto& layer = StringMember(value, r);
            node.layer = LayerMask::NameToLayer(layer);
            if (node.layer < 0) r.Fail("unknown layer \"" + layer + "\"");
        } else if (key == "active") {
            if (!value.is_boolean()) r.Mismatch("a boolean", value);
            node.active = value.get<bool>();
        } else if (key == "transform") {
            ParseTransform(node, value, r);
        } else if (key == "components") {
            if (!value.is_array()) r.Mismatch("an array", value);
            for (std::size_t i = 0; i < value.size(); ++i) {
                r.Path().PushIndex(i);
                node.components.push_back(ParseComponent(value[i], r));
                r.Path().Pop();
            }
        } else if (key == "children") {
            if (!value.is_array()) r.Mismatch("an array", value);
            for (std::size_t i = 0; i < value.size(); ++i) {
                r.Path().PushIndex(i);
                // Children are parsed the same way at every depth, so an instance may stand
                // anywhere in the tree. Its place is prefixed by the pushed index, as in
                // "children[1].components[0]".
                node.children.push_back(ParseNode(value[i], r));
                r.Path().Pop();
            }
        } else {
            r.Fail(
                "unknown member of an object (name, tag, layer, active, transform, components, children, "
                "template)");
        }
        r.Path().Pop();
    }
    return node;
}

// The objects and components made for one node, in the node's order.
struct BuiltNode {
    // Has the same shape as the TemplateNode it was made from: entry i of either vector belongs to
    // entry i of the node's. ReadComponents, ResolveRefs and Inject walk both trees with one
    // index, so the orders must not drift apart.
    GameObject* object = nullptr;
    std::vector<Component*> components;
    std::vector<BuiltNode> children;
};

// A top-level object of a file, and what was built for it (null while only validating).
struct Top {
    const TemplateNode* node;
    BuiltNode* built;
};

// Everything of `node` under `object`, which exists already. Nothing wakes: the top object is inactive.
BuiltNode Fill(GameObject& object, const TemplateNode& node) {
    BuiltNode built{&object, {}, {}};
    object.SetTag(node.tag);
    object.SetLayer(node.layer);
    Transform& transform = object.transform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalRotation(node.rotation);
    transform.SetLocalScale(node.scale);
    // Only adds the components. Their fields are read after the whole tree exists, so a field may
    // refer to an object that comes later in the document.
    for (const auto& component : node.components) {
        Component& added = component.type->add(object);
        built.components.push_back(&added);
        // Set only when ParseComponent found the type to be a behaviour.
        if (component.enabled) static_cast<Behaviour&>(added).SetEnabled(*component.enabled);
    }
    for (const auto& child : node.children) {
        GameObject& childObject = object.scene().CreateGameObject(child.name, &transform);
        // Only the child's own flag is set; the inactive top object still keeps it from waking.
        childObject.SetActive(child.active);
        built.children.push_back(Fill(childObject, child));
    }
    return built;
}

void ReadComponents(const TemplateNode& node, BuiltNode* built, FieldReader& r);
void ResolveRefs(const std::vector<Top>& tops, FieldReader& r);

// A template instance's components, read from its template's file with refs inside the copy. Checked when
// the template was loaded, so only a build reads them.
void ReadInstance(const ObjectTemplate& original, BuiltNode* built, FieldReader& outer) {
    if (outer.GetMode() != FieldReader::Mode::Build || !built) return;
    // A reader of its own makes errors name the template's document instead of the outer one, and
    // gives the template a separate list of pending refs.
    FieldReader reader(original.File(), FieldReader::Mode::Build);
    ReadComponents(original.Root(), built, reader);
    // With the copy's root as the only top, a ref such as "Rig/Hand" finds the hand of this copy
    // even if the scene holds several instances of the template.
    ResolveRefs({Top{&original.Root(), built}}, reader);
}

// Reads the fields of every component of `node` into what was built for it (or only checks them).
void ReadComponents(const TemplateNode& node, BuiltNode* built, FieldReader& r) {
    // The whole subtree is handled there, children included, so the loops below must not visit it
    // again. If the template's root is itself an instance, the same step repeats for the inner
    // template.
    if (node.instanceOf) {
        ReadInstance(*node.instanceOf, built, r);
        return;
    }
    for (std::size_t i = 0; i < node.components.size(); ++i) {
        const auto& component = node.components[i];
        r.Path().PushMember("components");
        r.Path().PushIndex(i);
        // Without a built object the target is null, and the fields are read just to check them.
        component.type->read(built ? built->components[i] : nullptr, component.fields, r,
                             component.type->name);
        r.Path().Pop();
        r.Path().Pop();
    }
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        r.Path().PushMember("children");
        r.Path().PushIndex(i);
        ReadComponents(node.children[i], built ? &built->children[i] : nullptr, r);
        r.Path().Pop();
        r.Path().Pop();
    }
}

// Finds each pending ref's object (and component) among the file's objects; when built, assigns it.
void ResolveRefs(const std::vector<Top>& tops, FieldReader& r) {
    for (const auto& ref : r.Refs()) {
        // Uses the place stored with the ref, since the reader's path has moved on since the field
        // was read.
        auto fail = [&](const std::string& problem) {
            throw ContentException(r.File() + ": " + ref.where + ": " + problem);
        };
        const std::string quoted = "\"" + ref.target + "\"";
        std::string_view objectPath = ref.target;
        std::string_view componentName;
        // The last colon splits off a component only when no '/' follows it.
        // "Player/Hand:Collider" gives the path "Player/Hand" and the component "Collider", while
        // "A:B/C" stays a path whose first name is "A:B".
        if (const auto colon = objectPath.rfind(':');
            colon != std::string_view::npos && objectPath.find('/', colon) == std::string_view::npos) {
            componentName = objectPath.substr(colon + 1);
            objectPath = objectPath.substr(0, colon);
            if (componentName.empty()) fail(quoted + " names no component after ':'");
        }

        const TemplateNode* node = nullptr;
        BuiltNode* built = nullptr;
        std::size_t start = 0;
        // Goes down one name a round. For "Player/Hand" the first round takes 0 to 6 and finds
        // "Player" among the tops, the second takes 7 to 11, finds "Hand" among its children and
        // stops at the end of the path. "Player/" fails, because the second name is empty.
        while (true) {
            const std::size_t end = std::min(objectPath.find('/', start), objectPath.size());
            const std::string_view name = objectPath.substr(start, end - start);
            if (name.empty()) fail(quoted + " is not a path of object names");
            const TemplateNode* next = nullptr;
            BuiltNode* nextBuilt = nullptr;
            int matches = 0;
            auto consider = [&](const TemplateNode& candidate, BuiltNode* candidateBuilt) {
                if (candidate.name != name) return;
                // Siblings may share a name as long as no ref goes through it. All candidates are
                // counted, so an ambiguous ref is an error and not a silent choice of the first.
                if (++matches == 1) {
                    next = &candidate;
                    nextBuilt = candidateBuilt;
                }
            };
            // No node is chosen yet only in the first round, which is why a path starts at a
            // top-level object.
            if (!node) {
                for (const auto& top : tops) consider(*top.node, top.built);
            } else {
                for (std::size_t i = 0; i < node->children.size(); ++i) {
                    consider(node->children[i], built ? &built->children[i] : nullptr);
                }
            }
            const std::string reached(objectPath.substr(0, end));
            if (matches == 0) fail("no object \"" + reached + "\" in the file");
            if (matches > 1) fail("\"" + reached + "\" names more than one object");
            node = next;
            built = nextBuilt;
            if (end == objectPath.size()) break;
            start = end + 1;
        }

        Component* component = nullptr;
        if (!componentName.empty()) {
            // The Transform is handled by name because it is not in the node's component list;
            // ParseComponent refuses it there.
            if (componentName == "Transform") {
                if (built) component = &built->object->transform();
            } else {
                bool found = false;
                // With two components of the same type, the first in the node's order is taken.
                for (std::size_t i = 0; i < node->components.size() && !found; ++i) {
                    if (node->components[i].type->name != componentName) continue;
                    found = true;
                    if (built) component = built->components[i];
                }
                if (!found) {
                    fail("\"" + std::string(objectPath) + "\" has no component \"" +
                         std::string(componentName) + "\"");
                }
            }
        }
        // Validation stops before this point: it proves that the object and the component exist,
        // while whether they suit the field shows when something is built. `component` stays null
        // when the ref names only an object.
        if (built && ref.assign && !ref.assign(*built->object, component)) {
            fail(quoted + " is not a " + ref.expected);
        }
    }
}

// Calls the injection method of every component that has one, in build order.
void Inject(const TemplateNode& node, const BuiltNode& built, Container& container) {
    // An object's components come before those of its children. Fields and refs are set by now, so
    // an injection method can read them.
    for (std::size_t i = 0; i < node.components.size(); ++i) {
        const ComponentType& type = *node.components[i].type;
        if (type.injector) container.Inject(type.injector, type.self(*built.components[i]));
    }
    for (std::size_t i = 0; i < node.children.size(); ++i)
        Inject(node.children[i], built.children[i], container);
}

GameObject& Build(const ObjectTemplate& original, const TemplateNode& node, const Vector3* position,
                  const Quaternion* rotation, Transform* parent, Container* container) {
    // A parent decides the scene; without one the object goes to the active scene.
    Scene& scene = parent ? parent->gameObject().scene() : SceneManager::Current().ActiveScene();
    GameObject& root = scene.CreateGameObject(node.name + "(Clone)", parent);
    // Must come before Fill, or components would wake as they are added, with their fields unread.
    root.SetActive(false);
    try {
        BuiltNode built = Fill(root, node);
        FieldReader reader(original.File(), FieldReader::Mode::Build);
        ReadComponents(node, &built, reader);
        ResolveRefs({Top{&node, &built}}, reader);
        // Comes after Fill has set the template's pose, so the caller's position and rotation win.
        // Null leaves the template's.
        if (position) root.transform().SetPosition(*position);
        if (rotation) root.transform().SetRotation(*rotation);
        if (container) Inject(node, built, *container);
    } catch (...) {
        // A failed build leaves no half-filled object in the scene; the caller gets just the
        // exception.
        DestroyImmediate(root);
        throw;
    }
    // The object wakes here at the earliest, with its fields, refs and injected parts in place. A
    // template marked inactive stays asleep.
    root.SetActive(node.active);
    return root;
}

}  // namespace

// --- FieldReader ----------------------------------------------------------------------------------------

std::string FieldReader::Where() const {
    // Puts the path under "$": "[2].name" becomes "$[2].name" and "components[0]" becomes
    // "$.components[0]".
    const std::string path = _path.ToString();
    if (path.empty()) return "$";
    return path.front() == '[' ? "$" + path : "$." + path;
}

// Throws without exception, as does Mismatch, which calls it. Code after either may count on what
// was checked.
void FieldReader::Fail(std::string_view problem) const {
    throw ContentException(_file + ": " + Where() + ": " + std::string(problem));
}

void FieldReader::Mismatch(std::string_view expected, const JsonValue& found) const {
    Fail("expected " + std::string(expected) + ", found " + std::string(json::KindName(found)));
}

void FieldReader::Rethrow(const JsonException& error) const {
    // engine/json's message starts with the path it was given, which is this reader's path.
    const std::string message = error.what();
    // With no path there is nothing to join to the "$", so the message follows it as it is.
    if (_path.ToString().empty() || message.empty()) throw ContentException(_file + ": $: " + message);
    throw ContentException(_file + ": $" + (message.front() == '[' ? "" : ".") + message);
}

// Only notes the ref, with its place at this moment; ResolveRefs looks the target up after all
// objects are read. Outside Build the assignment is dropped, as there is no component to write to,
// but the target is still checked.
void FieldReader::AddRef(const std::string& target, std::string expected, Assign assign) {
    if (_mode == Mode::NoRefs) Fail("an asset cannot refer to objects");
    if (_mode != Mode::Build) assign = nullptr;
    _refs.push_back(PendingRef{target, Where(), std::move(expected), std::move(assign)});
}

std::shared_ptr<const void> FieldReader::LoadAsset(const std::string& path, const std::type_info& view) {
    try {
        return Content::LoadAssetView(path, view);
    } catch (const ContentException& error) {
        // Wraps the inner message, so an error deep in nested assets names each document on the
        // way, from the one that asked down to the one that failed.
        Fail(error.what());
    }
}

std::shared_ptr<const ObjectTemplate> FieldReader::LoadTemplate(const std::string& path) {
    try {
        return Content::LoadTemplate(path);
    } catch (const ContentException& error) {
        Fail(error.what());
    }
}

std::shared_ptr<void> FieldReader::ReadValue(const JsonValue& in, const std::type_info& view) {
    if (!in.is_object()) Mismatch("an object", in);
    const auto typeMember = in.find("type");
    if (typeMember == in.end()) Fail("the value's \"type\" is missing");
    _path.PushMember("type");
    if (!typeMember->is_string()) Mismatch("a value type name", *typeMember);
    const auto& name = typeMember->get_ref<const std::string&>();
    const ValueType* type = Content::FindValueType(name);
    if (!type) Fail("unknown value type \"" + name + "\"");
    // The path still points at "type" here, so a value of the wrong kind is reported at its type
    // name. It is popped before the fields are read, whose places start from the value itself.
    const ValueType::View* found = nullptr;
    for (const auto& candidate : type->views) {
        if (*candidate.type == view) found = &candidate;
    }
    if (!found) Fail(name + " is not a " + TypeDisplayName(view));
    _path.Pop();
    // The registered type makes the object, and the view's cast then turns the pointer into the
    // type the field holds.
    return found->cast(type->read(in, *this, type->name));
}

// Checks that the scene's file exists but does not read it, so two scenes may refer to each other
// without loading in a circle.
SceneReference FieldReader::ReadScene(const std::string& path) {
    std::string file;
    try {
        file = FileOf("scenes", path);
    } catch (const ContentException& error) {
        Fail(error.what());
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) Fail("no scene \"" + path + "\" (" + file + ")");
    return SceneReference{path};
}

namespace content_detail {

std::size_t ReadFloats(const JsonValue& in, float* out, std::size_t count, bool optionalLast,
                       FieldReader& r) {
    // With a count of 4 and an optional last, 3 or 4 numbers pass. The size is settled before the
    // first write, so a wrong size leaves `out` untouched.
    const bool sized = in.is_array() && (in.size() == count || (optionalLast && in.size() == count - 1));
    if (!sized) {
        const std::string numbers =
            optionalLast ? std::to_string(count - 1) + " or " + std::to_string(count) + " numbers"
                         : std::to_string(count) + " numbers";
        if (in.is_array()) r.Fail("expected an array of " + numbers + ", found " + std::to_string(in.size()));
        r.Mismatch("an array of " + numbers, in);
    }
    for (std::size_t i = 0; i < in.size(); ++i) {
        r.Path().PushIndex(i);
        ReadMember(out[i], in[i], r);
        r.Path().Pop();
    }
    // Tells the caller whether the optional last number was given; if it was not, that entry of
    // `out` keeps its earlier value.
    return in.size();
}

// Finds the registered type by `type`, copies the object with it and hands the copy out as `view`.
// Both failures are InvalidOperationExceptions, since what is lacking is a registration and not
// something in a document.
std::shared_ptr<void> CloneValue(const void* object, const std::type_info& type, const std::type_info& view,
                                 const CloneMap& map) {
    const ValueType* valueType = Content::FindValueType(type);
    if (!valueType) {
        throw InvalidOperationException("Cannot copy a " + TypeDisplayName(type) +
                                        ": it is not registered as a value type");
    }
    for (const auto& candidate : valueType->views) {
        if (*candidate.type == view) return candidate.cast(valueType->clone(object, map));
    }
    throw InvalidOperationException("Cannot copy a " + valueType->name + " as a " + TypeDisplayName(view) +
                                    ": it is not registered as one");
}

Quaternion ReadQuaternion(const JsonValue& in, FieldReader& r) {
    float xyzw[4] = {0, 0, 0, 1};
    ReadFloats(in, xyzw, 4, false, r);
    // The document gives x, y, z, w, but the constructor takes w first.
    const Quaternion q(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
    const float length = glm::length(q);
    // Written as a negated comparison so that NaN fails too. A length near zero would make the
    // division below useless, while [0, 0, 0, 2] is accepted and becomes the identity.
    if (!(length > 1e-6f) || !std::isfinite(length)) r.Fail("a rotation needs a non-zero, finite quaternion");
    return q / length;
}

}  // namespace content_detail

// --- Content --------------------------------------------------------------------------------------------

void Content::AddComponentType(ComponentType type, const std::vector<std::string>& fieldNames) {
    CheckTypeName("component", type.name);
    if (type.name == "Transform") throw InvalidOperationException("\"Transform\" is built in");
    auto& types = GetState().componentTypes;
    if (auto it = types.find(type.name); it != types.end()) {
        // Registering the same type under the same name again changes nothing, so registration
        // code may run twice. The same name for another type, or another name for the same type,
        // is refused.
        if (*it->second->type == *type.type) return;
        throw InvalidOperationException("Component type name \"" + type.name +
                                        "\" is already registered for " + TypeDisplayName(*it->second->type));
    }
    // The map is keyed by name, so finding the type under a different name takes a walk over all
    // entries.
    for (const auto& [name, other] : types) {
        if (*other->type == *type.type) {
            throw InvalidOperationException(TypeDisplayName(*type.type) + " is already registered as \"" +
                                            name + "\"");
        }
    }
    CheckReserved(type.name, fieldNames, {"type", "enabled"});
    // Copied out first: the order in which arguments are evaluated is open, so type.name might
    // already be moved from when emplace reads it.
    std::string name = type.name;
    types.emplace(std::move(name), std::make_unique<ComponentType>(std::move(type)));
}

void Content::AddAssetType(AssetType type, const std::vector<std::string>& fieldNames) {
    CheckTypeName("asset", type.name);
    auto& types = GetState().assetTypes;
    if (auto it = types.find(type.name); it != types.end()) {
        if (*it->second->type == *type.type) return;
        throw InvalidOperationException("Asset type name \"" + type.name + "\" is already registered for " +
                                        TypeDisplayName(*it->second->type));
    }
    for (const auto& [name, other] : types) {
        if (*other->type == *type.type) {
            throw InvalidOperationException(TypeDisplayName(*type.type) + " is already registered as \"" +
                                            name + "\"");
        }
    }
    // Unlike for components, "enabled" is free for an asset's own fields.
    CheckReserved(type.name, fieldNames, {"type"});
    std::string name = type.name;
    types.emplace(std::move(name), std::make_unique<AssetType>(std::move(type)));
}

void Content::AddValueType(ValueType type, const std::vector<std::string>& fieldNames) {
    CheckTypeName("value", type.name);
    auto& state = GetState();
    auto& types = state.valueTypes;
    if (auto it = types.find(type.name); it != types.end()) {
        if (*it->second->type == *type.type) return;
        throw InvalidOperationException("Value type name \"" + type.name + "\" is already registered for " +
                                        TypeDisplayName(*it->second->type));
    }
    // Value types have an index by C++ type, needed by CloneValue, so this check is a lookup.
    if (const auto it = state.valueTypesByType.find(*type.type); it != state.valueTypesByType.end()) {
        throw InvalidOperationException(TypeDisplayName(*type.type) + " is already registered as \"" +
                                        it->second->name + "\"");
    }
    CheckReserved(type.name, fieldNames, {"type"});
    auto stored = std::make_unique<ValueType>(std::move(type));
    // The index keeps a plain pointer. It stays valid when `stored` is moved into the map, because
    // the ValueType on the heap does not move.
    state.valueTypesByType.emplace(*stored->type, stored.get());
    std::string name = stored->name;
    types.emplace(std::move(name), std::move(stored));
}

const ComponentType* Content::FindComponentType(std::string_view name) {
    const auto& types = GetState().componentTypes;
    const auto it = types.find(name);
    return it == types.end() ? nullptr : it->second.get();
}

const AssetType* Content::FindAssetType(std::string_view name) {
    const auto& types = GetState().assetTypes;
    const auto it = types.find(name);
    return it == types.end() ? nullptr : it->second.get();
}

const ValueType* Content::FindValueType(std::string_view name) {
    const auto& types = GetState().valueTypes;
    const auto it = types.find(name);
    return it == types.end() ? nullptr : it->second.get();
}

// Takes the exact type of the object; a registered base class does not match.
const ValueType* Content::FindValueType(const std::type_info& type) {
    const auto& types = GetState().valueTypesByType;
    const auto it = types.find(type);
    return it == types.end() ? nullptr : it->second;
}

void Content::SetRoot(const std::filesystem::path& root) {
    auto normal = root.lexically_normal();
    // "content/" has an empty file name after normalising, and its parent path is "content".
    if (!normal.has_filename()) normal = normal.parent_path();  // no trailing separator in file names
    GetState().root = normal;
    // Cache keys are paths relative to the root, so old entries would answer for documents of the
    // new one.
    ClearCache();
}

const std::filesystem::path& Content::Root() {
    return GetState().root;
}

// Those who hold an asset or template keep it through their shared_ptr; the next load makes a new
// object. Registered types and handlers stay.
void Content::ClearCache() {
    auto& state = GetState();
    state.assets.clear();
    state.templates.clear();
}

std::shared_ptr<const void> Content::LoadAssetView(std::string_view path, const std::type_info& view) {
    auto& state = GetState();
    auto cached = state.assets.find(path);
    if (cached == state.assets.end()) {
        const std::string file = FileOf("assets", path);
        const std::string key(path);
        // If asset A has a field naming B and B has one naming A, A is asked for again before it
        // is cached. Its key in loadingAssets turns what would be endless recursion into an error.
        if (state.loadingAssets.contains(key)) {
            throw ContentException(file + ": the asset refers to itself through its fields");
        }
        state.loadingAssets.insert(key);
        // Takes the key out on every way out of the block. If an exception left it behind, each
        // later load of this path would be refused as a circle.
        struct Loading {
            std::string key;
            ~Loading() { GetState().loadingAssets.erase(key); }
        } loading{key};

        const JsonValue document = ReadDocument(file);
        FieldReader reader(file, FieldReader::Mode::NoRefs);
        if (!document.is_object()) reader.Mismatch("an object", document);
        const auto typeMember = document.find("type");
        if (typeMember == document.end()) reader.Fail("the asset's \"type\" is missing");
        reader.Path().PushMember("type");
        if (!typeMember->is_string()) reader.Mismatch("an asset type name", *typeMember);
        const auto& typeName = typeMember->get_ref<const std::string&>();
        const AssetType* type = FindAssetType(typeName);
        if (!type) reader.Fail("unknown asset type \"" + typeName + "\"");
        // Popped before the fields are read, so their places start at the root of the document.
        reader.Path().Pop();
        auto object = type->read(document, reader, type->name);
        // Nested loads may have added entries; the map keeps existing ones where they are.
        cached = state.assets.emplace(key, CachedAsset{std::move(object), type, file}).first;
    }
    const CachedAsset& asset = cached->second;
    // The view is checked after caching, so asking for the wrong kind throws but leaves the asset
    // cached for a caller who asks for the right one.
    for (const auto& candidate : asset.type->views) {
        if (*candidate.type == view) return candidate.cast(asset.object);
    }
    throw ContentException(asset.file + ": a " + asset.type->name + " asset is not a " +
                           TypeDisplayName(view));
}

std::shared_ptr<const ObjectTemplate> Content::LoadTemplate(std::string_view path) {
    auto& state = GetState();
    if (auto cached = state.templates.find(path); cached != state.templates.end()) return cached->second;
    const std::string file = FileOf("templates", path);
    const std::string key(path);
    // Guards the structure only: a template with an instance of itself among its children would
    // need endlessly many objects. A field that names the template is fine, as it only points to
    // it.
    if (state.parsingTemplates.contains(key)) {
        throw ContentException(file + ": the template holds an instance of itself");
    }
    auto loaded = std::make_shared<ObjectTemplate>(key, file);
    const JsonValue document = ReadDocument(file);
    {
        state.parsingTemplates.insert(key);
        struct Parsing {
            std::string key;
            ~Parsing() { GetState().parsingTemplates.erase(key); }
        } parsing{key};
        FieldReader parser(file, FieldReader::Mode::Validate);
        loaded->_root = ParseNode(document, parser);
    }

    // Cached before its fields are checked: a template may name itself (a spawner of its own kind).
    state.templates.emplace(key, loaded);
    try {
        FieldReader checker(file, FieldReader::Mode::Validate);
        // Null in place of built objects: fields and refs are checked once at load, and mistakes
        // show before the first instance is made.
        ReadComponents(loaded->_root, nullptr, checker);
        ResolveRefs({Top{&loaded->_root, nullptr}}, checker);
    } catch (...) {
        // Without this the next load would return the template from the cache although its check
        // failed.
        GetState().templates.erase(key);
        throw;
    }
    return loaded;
}

namespace {

// The top-level objects of a scene file, parsed but not built.
std::vector<TemplateNode> ParseSceneNodes(const JsonValue& document, FieldReader& reader) {
    if (!document.is_array()) reader.Mismatch("an array of objects", document);
    std::vector<TemplateNode> nodes;
    nodes.reserve(document.size());
    for (std::size_t i = 0; i < document.size(); ++i) {
        reader.Path().PushIndex(i);
        // With the index pushed, places read like "$[2].components[0]".
        nodes.push_back(ParseNode(document[i], reader));
        reader.Path().Pop();
    }
    return nodes;
}

}  // namespace

void Content::AddSceneBuiltHandler(std::function<void(const BuiltScene&)> handler) {
    // Handlers run in the order they were added, for every scene LoadSceneInto builds from then
    // on.
    GetState().sceneBuiltHandlers.push_back(std::move(handler));
}

// Runs the passes of LoadSceneInto without making an object, calling a handler or injecting. The
// refs come last because one may name a top-level object further down the document.
void Content::CheckScene(std::string_view path) {
    const std::string file = FileOf("scenes", path);
    const JsonValue document = ReadDocument(file);
    FieldReader reader(file, FieldReader::Mode::Validate);
    std::vector<TemplateNode> nodes = ParseSceneNodes(document, reader);
    std::vector<Top> tops;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        reader.Path().PushIndex(i);
        ReadComponents(nodes[i], nullptr, reader);
        reader.Path().Pop();
        // Points into `nodes`, which must not grow from here on.
        tops.push_back(Top{&nodes[i], nullptr});
    }
    ResolveRefs(tops, reader);
}

bool Content::SceneExists(std::string_view path) {
    // FileOf throws for a bad path or an unset root; tested here, both simply mean that there is
    // no such scene.
    if (ResourcePathProblem(path) || GetState().root.empty()) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(FileOf("scenes", path), error);
}

std::vector<std::string> Content::AssetPathsIn(std::string_view folder) {
    CheckResourcePath(folder);
    const auto& root = GetState().root;
    if (root.empty()) throw InvalidOperationException("The content root is not set (Content::SetRoot)");
    const std::filesystem::path assets = root / "assets";
    const std::filesystem::path directory = assets / std::string(folder);
    std::vector<std::string> paths;
    std::error_code error;
    // A folder that does not exist gives an empty list, not an error.
    if (!std::filesystem::is_directory(directory, error)) return paths;
    // Uses the forms that report through `error` instead of throwing. A failure ends the loop and
    // is thrown below, so a partial list is never returned.
    for (std::filesystem::recursive_directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".json") continue;
        // Gives the form LoadAssetView takes: in folder "Sounds",
        // root/assets/Sounds/Steps/grass.json becomes "Sounds/Steps/grass".
        auto relative = it->path().lexically_relative(assets);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    if (error) throw ContentException(directory.string() + ": cannot list the folder: " + error.message());
    // Directory order is unspecified, so sorting is what makes the result the same everywhere.
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool Content::TemplateExists(std::string_view path) {
    if (ResourcePathProblem(path) || GetState().root.empty()) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(FileOf("templates", path), error);
}

GameObject& Content::Instantiate(const ObjectTemplate& original, Transform* parent, Container* container) {
    return Build(original, original.Root(), nullptr, nullptr, parent, container);
}

GameObject& Content::Instantiate(const ObjectTemplate& original, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent, Container* container) {
    return Build(original, original.Root(), &position, &rotation, parent, container);
}

std::vector<GameObject*> Content::LoadSceneInto(std::string_view path, Scene& scene, Container* container) {
    const std::string file = FileOf("scenes", path);
    const JsonValue document = ReadDocument(file);
    FieldReader reader(file, FieldReader::Mode::Build);
    std::vector<TemplateNode> nodes = ParseSceneNodes(document, reader);

    std::vector<GameObject*> roots;
    std::vector<BuiltNode> built;
    built.reserve(nodes.size());
    try {
        // Makes all objects of the scene before a field is read. Each root is noted right after it
        // is created, so the catch block also destroys one whose Fill throws.
        for (const auto& node : nodes) {
            GameObject& root = scene.CreateGameObject(node.name);
            roots.push_back(&root);
            root.SetActive(false);
            built.push_back(Fill(root, node));
        }
        std::vector<Top> tops;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            reader.Path().PushIndex(i);
            ReadComponents(nodes[i], &built[i], reader);
            reader.Path().Pop();
            // `built` is complete by now, so the pointers into it hold.
            tops.push_back(Top{&nodes[i], &built[i]});
        }
        ResolveRefs(tops, reader);
        // All roots are inactive at this point, so handlers learn from this list which ones are
        // going to be active.
        std::vector<bool> rootsActive;
        for (const auto& node : nodes) rootsActive.push_back(node.active);
        const BuiltScene builtScene{path, file, scene, roots, rootsActive};
        const auto& handlers = GetState().sceneBuiltHandlers;
        // The count is taken once, so a handler added during the loop is not called for this
        // scene.
        for (std::size_t i = 0, count = handlers.size(); i < count; ++i) {
            const auto handler = handlers[i];  // a handler may add another
            handler(builtScene);
        }
        // A container given by the caller wins. Otherwise the scene is asked for one, after the
        // handlers have run; with none, injection is skipped.
        if (!container) container = SceneContext::Prepare(scene);
        if (container) {
            for (std::size_t i = 0; i < nodes.size(); ++i) Inject(nodes[i], built[i], *container);
        }
    } catch (...) {
        for (GameObject* root : roots) DestroyImmediate(root);
        throw;
    }
    // Wakes the roots in document order, once every one of them is filled and injected, so a
    // component that wakes early finds the others complete.
    for (std::size_t i = 0; i < nodes.size(); ++i) roots[i]->SetActive(nodes[i].active);
    return roots;
}

}  // namespace engine
