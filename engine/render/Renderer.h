#pragma once
// Renderers: what draws an object's surfaces. Headless nothing is drawn; the state the game sets is kept
// so that tests (and a front end that draws) read it back: whether the renderer shows, the materials of its
// slots, and the property blocks that override those materials' values.
//
// - Shown while enabled on an object active in the hierarchy; the game shows and hides a renderer by its
//   enabled flag.
// - Material slots: a list of shared materials (assets, so one change to a material shows everywhere it is
//   used); a slot may be empty. A slot index outside the list is an ArgumentOutOfRangeException.
// - Property blocks: one for the whole renderer and one per slot, each stored as a copy. For a slot, a
//   value of the slot's block wins over the whole renderer's, which wins over the material's own
//   (ResolveFloat). A slot's block stays when the list is made shorter and applies again when the slot
//   comes back.
//
// Content: "MeshRenderer" and "SkinnedMeshRenderer", with "enabled" and "materials" (an array of Material
// asset paths, null for an empty slot), "mesh" (a primitive: "Box", "Sphere", "Capsule", "Cylinder", "Plane",
// "Quad"; "None" when left out), "meshAsset" (a Mesh asset's path, drawn instead of the primitive) and
// "center" / "size" (where the mesh sits and how large it is in the object's own space, so that a shape can
// match a collider without scaling the object). A skinned renderer draws its mesh as a stand-in moved by
// its object's transform. Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class Renderer : public Behaviour {
public:
    using MaterialList = std::vector<std::shared_ptr<const Material>>;

    // The material slots, in order.
    [[nodiscard]] const MaterialList& sharedMaterials() const { return _materials; }
    // Replaces the whole list (its length is the new slot count).
    void SetSharedMaterials(MaterialList materials) { _materials = std::move(materials); }
    [[nodiscard]] int materialCount() const { return static_cast<int>(_materials.size()); }

    // The first slot's material; null when there is no slot.
    [[nodiscard]] std::shared_ptr<const Material> sharedMaterial() const;
    // Puts `material` into the first slot, making one when there is none.
    void SetSharedMaterial(std::shared_ptr<const Material> material);
    // One slot; ArgumentOutOfRangeException outside 0..materialCount()-1.
    [[nodiscard]] const std::shared_ptr<const Material>& GetSharedMaterial(int index) const;
    void SetSharedMaterial(int index, std::shared_ptr<const Material> material);

    // Stores a copy of `properties` as the whole renderer's block, replacing the one before.
    void SetPropertyBlock(const MaterialPropertyBlock& properties);
    // Stores a copy as slot `materialIndex`'s block; ArgumentOutOfRangeException outside the slots.
    void SetPropertyBlock(const MaterialPropertyBlock& properties, int materialIndex);
    // Replaces `dest` by the whole renderer's block (empty when none was set).
    void GetPropertyBlock(MaterialPropertyBlock& dest) const;
    // Replaces `dest` by slot `materialIndex`'s block (empty when none was set); ArgumentOutOfRangeException
    // outside the slots.
    void GetPropertyBlock(MaterialPropertyBlock& dest, int materialIndex) const;
    // True when a block was set, for the whole renderer or for any slot, and not removed since.
    [[nodiscard]] bool HasPropertyBlock() const;
    // Removes the whole renderer's block; the slots' blocks stay.
    void ResetPropertyBlock() { _block.reset(); }
    // Removes slot `materialIndex`'s block (nothing when it has none).
    void ResetPropertyBlock(int materialIndex) { _slotBlocks.erase(materialIndex); }

    // The float `name` a draw of slot `materialIndex` uses: its block's, else the renderer's block's, else
    // its material's (0 when none has it). ArgumentOutOfRangeException outside the slots.
    [[nodiscard]] float ResolveFloat(int materialIndex, std::string_view name) const;
    // The value its first slot draws with (as ResolveFloat(0, name)); without slots, its block's (or 0).
    [[nodiscard]] float GetFloat(std::string_view name) const {
        if (materialCount() > 0) return ResolveFloat(0, name);
        return _block ? _block->GetFloat(name) : 0.0f;
    }

    // Every enabled renderer on an active object, in the order they were enabled.
    [[nodiscard]] static const std::vector<Renderer*>& allRenderers();

    [[nodiscard]] PrimitiveType mesh() const { return _mesh; }
    void SetMesh(PrimitiveType mesh) { _mesh = mesh; }
    // The Mesh drawn instead of the primitive (its sub-mesh i with material slot i); sharedMesh is the same.
    [[nodiscard]] const std::shared_ptr<const Mesh>& sharedMesh() const { return _meshAsset; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { _meshAsset = std::move(mesh); }
    [[nodiscard]] const std::shared_ptr<const Mesh>& meshAsset() const { return _meshAsset; }
    void SetMeshAsset(std::shared_ptr<const Mesh> mesh) { _meshAsset = std::move(mesh); }
    [[nodiscard]] Vector3 meshCenter() const { return _center; }
    [[nodiscard]] Vector3 meshSize() const { return _size; }
    void SetMeshPlacement(const Vector3& center, const Vector3& size) {
        _center = center;
        _size = size;
    }
    // The mesh's corners to the world: the object's transform after the mesh's centre and size.
    [[nodiscard]] Matrix4x4 meshToWorldMatrix() const;

    static void Describe(Fields<Renderer>& f) {
        f.Asset("materials", &Renderer::_materials)
            .Field("mesh", &Renderer::_mesh)
            .Asset("meshAsset", &Renderer::_meshAsset)
            .Field("center", &Renderer::_center)
            .Field("size", &Renderer::_size);
    }

protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckSlot(int index, std::string_view what) const;

    MaterialList _materials;
    std::optional<MaterialPropertyBlock> _block;  // empty: none set
    std::map<int, MaterialPropertyBlock> _slotBlocks;
    PrimitiveType _mesh = PrimitiveType::None;
    std::shared_ptr<const Mesh> _meshAsset;
    Vector3 _center{0, 0, 0};
    Vector3 _size{1, 1, 1};
};

// A renderer of a static mesh.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;
    HUSH_CLONABLE(MeshRenderer)

    static void Describe(Fields<MeshRenderer>& f) { f.Base<Renderer>(); }
};

// A renderer of a mesh that an animated skeleton bends (characters).
class SkinnedMeshRenderer final : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer&) = default;
    HUSH_CLONABLE(SkinnedMeshRenderer)

    static void Describe(Fields<SkinnedMeshRenderer>& f) { f.Base<Renderer>(); }
};

}  // namespace engine
