#pragma once
// A connection between two points of the navigation mesh that the mesh itself does not join: a jump, a
// ladder, a vent. It links the mesh points nearest `startTransform` and `endTransform` (a missing one is the
// link's own object), each within the agent radius sideways and the agent climb up or down; agents path
// across it while it is `activated` and enabled on an active object, one way unless `biDirectional`.
//
// Its Detour connection's user id is the GetInstanceID() of the link's object, cast to unsigned, so the
// agent code finds the link (and the game its own component on that object) from a path. A bake links what
// will be on once the scene wakes; moving an end, switching the link or adding one later takes effect at the
// next navigation step (Phase::Navigation).
//
// Content: {"type": "OffMeshLink", "startTransform": "Ladder/Bottom", "endTransform": "Ladder/Top",
//           "biDirectional": true, "activated": true, "area": 2}

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

template <class T>
class Fields;

class OffMeshLink final : public Behaviour {
public:
    HUSH_CLONABLE(OffMeshLink)
    static void Describe(Fields<OffMeshLink>& f);

    OffMeshLink() = default;
    OffMeshLink(const OffMeshLink& other) = default;

    [[nodiscard]] Transform* startTransform() const { return _start.Get(); }
    void SetStartTransform(Transform* start) { _start = start; }
    [[nodiscard]] Transform* endTransform() const { return _end.Get(); }
    void SetEndTransform(Transform* end) { _end = end; }
    [[nodiscard]] bool biDirectional() const { return _biDirectional; }
    void SetBiDirectional(bool value) { _biDirectional = value; }
    [[nodiscard]] bool activated() const { return _activated; }
    void SetActivated(bool value) { _activated = value; }
    // The area index (NavMesh::GetAreaFromName); agents cross it when its bit is in their mask. An area past
    // the 16 that masks hold is crossed by nobody.
    [[nodiscard]] int area() const { return _area; }
    void SetArea(int area) { _area = area; }

    // The world positions of the two ends as the bake reads them.
    [[nodiscard]] Vector3 StartPosition() const;
    [[nodiscard]] Vector3 EndPosition() const;

    // Ends inside the copied hierarchy point at the copies.
    void OnCloned(const CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    Ref<Transform> _start;
    Ref<Transform> _end;
    bool _biDirectional = true;
    bool _activated = true;
    int _area = 0;
};

}  // namespace engine
