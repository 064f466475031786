/*
 * Tracks the enabled renderers in one shared list and answers what each material slot draws with.
 * OnEnable and OnDisable maintain the list that allRenderers hands out. Materials sit in a vector
 * and slot blocks in a map keyed by slot index, so the two can differ in length; slot-indexed
 * methods here go through CheckSlot before they touch either.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// A function-local static is built on the first call, so the list exists however early a renderer
// is enabled.
std::vector<Renderer*>& EnabledRenderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

}  // namespace

// This is the live list, not a copy: enabling or disabling a renderer while looping over it
// invalidates the loop's iterators.
const std::vector<Renderer*>& Renderer::allRenderers() {
    return EnabledRenderers();
}
void Renderer::OnEnable() {
    EnabledRenderers().push_back(this);
}
void Renderer::OnDisable() {
    std::erase(EnabledRenderers(), this);
}

Matrix4x4 Renderer::meshToWorldMatrix() const {
    Matrix4x4 local(1);
    local[0][0] = _size.x;
    local[1][1] = _size.y;
    local[2][2] = _size.z;
    // The fourth column holds the translation, so the scale applies first and the centre is added
    // unscaled: with size (2, 1, 1) and centre (0, 1, 0), the corner (0.5, 0, 0) becomes (1, 1, 0)
    // before the object's transform.
    local[3] = Vector4(_center, 1);
    return transform().localToWorldMatrix() * local;
}

std::shared_ptr<const Material> Renderer::sharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
    } else {
        _materials.front() = std::move(material);
    }
}

// The reference points into the slot list, so it must not be kept across a call that replaces the
// list.
const std::shared_ptr<const Material>& Renderer::GetSharedMaterial(int index) const {
    CheckSlot(index, "material slot");
    return _materials[static_cast<std::size_t>(index)];
}

void Renderer::SetSharedMaterial(int index, std::shared_ptr<const Material> material) {
    CheckSlot(index, "material slot");
    _materials[static_cast<std::size_t>(index)] = std::move(material);
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& properties) {
    _block = properties;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& properties, int materialIndex) {
    CheckSlot(materialIndex, "property block of material slot");
    _slotBlocks.insert_or_assign(materialIndex, properties);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& dest) const {
    dest = _block ? *_block : MaterialPropertyBlock{};
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& dest, int materialIndex) const {
    CheckSlot(materialIndex, "property block of material slot");
    const auto found = _slotBlocks.find(materialIndex);
    dest = found == _slotBlocks.end() ? MaterialPropertyBlock{} : found->second;
}

bool Renderer::HasPropertyBlock() const {
    return _block.has_value() || !_slotBlocks.empty();
}

float Renderer::ResolveFloat(int materialIndex, std::string_view name) const {
    CheckSlot(materialIndex, "material slot");
    const auto slot = _slotBlocks.find(materialIndex);
    // Asks HasFloat first, so that a block's explicit 0 still wins: slot block 0, renderer block
    // 0.5 and material 1 give 0.
    if (slot != _slotBlocks.end() && slot->second.HasFloat(name)) return slot->second.GetFloat(name);
    if (_block && _block->HasFloat(name)) return _block->GetFloat(name);
    const auto& material = _materials[static_cast<std::size_t>(materialIndex)];
    return material ? material->GetFloat(name) : 0.0f;
}

void Renderer::CheckSlot(int index, std::string_view what) const {
    // With no slots every index fails, 0 included.
    if (index < 0 || index >= materialCount()) {
        throw ArgumentOutOfRangeException(
            Format("{0} {1} is outside the {2} material slots of renderer \"{3}\"", what, index,
                   materialCount(), name()));
    }
}

}  // namespace engine
