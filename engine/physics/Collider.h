#pragma once
// Colliders: the shapes of the physics world, placed by their object's transform (position, rotation and
// world scale) and centred at `center` in the object's local space.
//
// A collider is in the world while it is enabled on an object active in the hierarchy. Its attached
// rigidbody is the nearest enabled Rigidbody on its object or above it: a solid collider then moves with
// that body and is part of its shape. Without one, a collider on a CharacterMover's object or below it
// is part of the mover (the mover passes through it, and it counts as moving for trigger messages); any
// other collider is static geometry. Colliders follow their transforms when these move (synced each fixed
// step). A trigger (isTrigger) is never solid: it only reports what enters, stays in and leaves it
// (Behaviour::OnTriggerEnter/Stay/Exit). Parts of one body or one mover never meet each other.
//
// sharedMaterial is the surface's PhysicMaterial (PhysicMaterial.h), shared with every collider that names
// it; empty, the default material. It may be set at any time; contacts that begin afterwards use it.
//
// Content: "isTrigger", "sharedMaterial" (a PhysicMaterial asset's path) and "enabled" on every collider, and
// the fields each shape lists below.

#include <memory>
#include <vector>

#include "engine/math/Types.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Fields;
class Rigidbody;
class PhysicsWorld;
class CharacterMover;
class PhysicMaterial;
class Mesh;

namespace physics_detail {
struct ColliderProxy;
class WorldImpl;
}  // namespace physics_detail

class Collider : public Behaviour {
public:
    ~Collider() override;

    [[nodiscard]] bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    // The nearest enabled Rigidbody on this object or its parents, or null.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    [[nodiscard]] const std::shared_ptr<const PhysicMaterial>& sharedMaterial() const {
        return _sharedMaterial;
    }
    void SetSharedMaterial(std::shared_ptr<const PhysicMaterial> material) {
        _sharedMaterial = std::move(material);
    }

    static void Describe(Fields<Collider>& f);

protected:
    Collider() = default;
    // A copy has the settings and none of the world's state.
    Collider(const Collider& other);

    void OnEnable() override;
    void OnDisable() override;
    // A shape setting changed: the world rebuilds the shape.
    void ShapeChanged();

private:
    friend class physics_detail::WorldImpl;
    friend class CharacterMover;

    bool _isTrigger = false;
    std::shared_ptr<const PhysicMaterial> _sharedMaterial;
    physics_detail::ColliderProxy* _proxy = nullptr;  // set while in a world
};

class BoxCollider final : public Collider {
public:
    HUSH_CLONABLE(BoxCollider)

    [[nodiscard]] Vector3 center() const { return _center; }
    void SetCenter(const Vector3& center);
    // Full edge lengths in local space; negative values count as their size.
    [[nodiscard]] Vector3 size() const { return _size; }
    void SetSize(const Vector3& size);

    // "center" [x, y, z], "size" [x, y, z].
    static void Describe(Fields<BoxCollider>& f);

private:
    Vector3 _center{0, 0, 0};
    Vector3 _size{1, 1, 1};
};

class SphereCollider final : public Collider {
public:
    HUSH_CLONABLE(SphereCollider)

    [[nodiscard]] Vector3 center() const { return _center; }
    void SetCenter(const Vector3& center);
    // Scaled by the largest of the world scale's axes.
    [[nodiscard]] float radius() const { return _radius; }
    void SetRadius(float radius);

    // "center", "radius".
    static void Describe(Fields<SphereCollider>& f);

private:
    Vector3 _center{0, 0, 0};
    float _radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    HUSH_CLONABLE(CapsuleCollider)

    [[nodiscard]] Vector3 center() const { return _center; }
    void SetCenter(const Vector3& center);
    [[nodiscard]] float radius() const { return _radius; }
    void SetRadius(float radius);
    // End to end, caps included; never less than twice the radius.
    [[nodiscard]] float height() const { return _height; }
    void SetHeight(float height);
    // The local axis the capsule lies along: 0 X, 1 Y, 2 Z.
    [[nodiscard]] int direction() const { return _direction; }
    void SetDirection(int direction);

    // "center", "radius", "height", "direction".
    static void Describe(Fields<CapsuleCollider>& f);

private:
    Vector3 _center{0, 0, 0};
    float _radius = 0.5f;
    float _height = 2;
    int _direction = 1;
};

// Triangles in the object's local space: those of its sharedMesh (a Mesh asset, all sub-meshes) when it
// has one, else its own vertices and triangles. A non-convex mesh is exact and meant for static geometry:
// a ray that hits it reports the triangle, the hit's barycentric coordinate in it and the texture
// coordinate there (RaycastHit). Attached to a rigidbody, or with `convex` set, the mesh's convex hull is
// used. Bad triangle data (an index out of range, a count not a multiple of three) is logged as an error
// naming the object, and the collider has no shape until it is fixed. A mesh's isReadable does not matter
// here: the collider always reads its triangles.
class MeshCollider final : public Collider {
public:
    HUSH_CLONABLE(MeshCollider)

    // The triangles in use: the shared mesh's when there is one.
    [[nodiscard]] const std::vector<Vector3>& vertices() const;
    // Three vertex indices per triangle.
    [[nodiscard]] const std::vector<int>& triangles() const;
    // Sets the collider's own triangles and lets go of its shared mesh.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    [[nodiscard]] const std::shared_ptr<const Mesh>& sharedMesh() const { return _sharedMesh; }
    // The mesh's triangles as they are now; a later change to the mesh needs SetSharedMesh again.
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
    [[nodiscard]] bool convex() const { return _convex; }
    void SetConvex(bool convex);

    // "vertices" [[x, y, z], ...], "triangles" [i0, i1, i2, ...], "sharedMesh" (a Mesh asset's path, which
    // wins over the other two), "convex".
    static void Describe(Fields<MeshCollider>& f);

private:
    std::vector<Vector3> _vertices;
    std::vector<int> _triangles;
    std::shared_ptr<const Mesh> _sharedMesh;
    bool _convex = false;
};

}  // namespace engine
