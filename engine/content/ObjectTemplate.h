#pragma once
// An object template as loaded from content/templates/<path>.json: checked once when loaded (types, fields,
// value kinds, assets, and that every ref names an object and component of the file) and kept as data; every
// Content::Instantiate builds a new hierarchy from it, so no instance shares anything with another but its
// assets. Whether a ref's target has the ref's type needs the objects, so Instantiate checks that.
//
// Data rather than a hidden hierarchy of live objects: a scene object needs a scene, and every scene belongs
// to the scene manager, whose lookups and unloads would meet the templates.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/math/Types.h"

namespace engine {

struct ComponentType;
class ObjectTemplate;

struct TemplateComponent {
    const ComponentType* type = nullptr;
    JsonValue fields;             // the component's object as the file writes it
    std::optional<bool> enabled;  // behaviours only
};

struct TemplateNode {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    // Set for an instance of another template: the components and children are copies of that template's
    // root's, whose fields are read with that file's refs and messages; name, active and pose may be the
    // instance's own.
    std::shared_ptr<const ObjectTemplate> instanceOf;
};

class ObjectTemplate {
public:
    ObjectTemplate(std::string path, std::string file) : _path(std::move(path)), _file(std::move(file)) {}

    // The resources path it was loaded by ("Items/Key"), and its file, for messages.
    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] const std::string& File() const { return _file; }
    [[nodiscard]] const TemplateNode& Root() const { return _root; }

private:
    friend class Content;
    std::string _path;
    std::string _file;
    TemplateNode _root;
};

}  // namespace engine
