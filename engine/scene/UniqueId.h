#pragma once
// The persistent identifier of a placed scene object, set by the designer in the scene file. Saved data
// (object states, storage spots, collectables) is keyed by it, so it must stay the same from one load of
// the scene to the next; it is not the instance id, which is new for every object made.
//
//   {"name": "Door", "components": [{"type": "UniqueId", "_id": "cellar-door"}]}

#include <string>
#include <utility>

#include "engine/scene/Component.h"

namespace engine {

class UniqueId final : public Component {
public:
    // A copy keeps the id: an object instantiated from a placed one stands for the same saved object.
    HUSH_CLONABLE(UniqueId)

    // A template so that the scene layer needs nothing of the content layer; Content sees it as
    // Describe(Fields<UniqueId>&).
    template <class F>
    static void Describe(F& f) {
        f.Field("_id", &UniqueId::_id);
    }

    UniqueId() = default;
    explicit UniqueId(std::string id) : _id(std::move(id)) {}
    UniqueId(const UniqueId& other) : Component(other), _id(other._id) {}

    [[nodiscard]] const std::string& Id() const { return _id; }

private:
    std::string _id;
};

}  // namespace engine
