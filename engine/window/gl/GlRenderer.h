#pragma once
// The 3D pass of the windowed front end: the main camera's view of every shown renderer (Renderer.h), lit
// per pixel by the enabled lights (Light.h) over the ambient light, with linear distance fog. OpenGL 3.3
// core; the context must be current for every call.
//
// Meshes go to the GPU once: the primitives in Initialize, a mesh asset the first frame it shows; a frame
// after that allocates nothing. A renderer draws its first material slot's colour and emission (white
// without a material); textures and transparency are not drawn. Up to kMaxLights lights count, the
// rest are left out. Draws into whichever framebuffer is bound; never changes game state.

#include <array>
#include <map>
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/window/FrameDrawer.h"

namespace engine {

class Camera;

class GlRenderer final : public IFrameDrawer {
public:
    static constexpr int kMaxLights = 8;

    GlRenderer() = default;
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool Initialize() override;
    void Draw(SceneManager& scenes, int width, int height) override;

    // Meshes on the GPU (the primitives and the mesh assets seen so far).
    [[nodiscard]] int gpuMeshCount() const;

private:
    struct GpuMesh {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;
    };
    struct Uniforms {
        int model = -1, viewProjection = -1, normalMatrix = -1;
        int color = -1, emission = -1, ambient = -1, cameraPosition = -1;
        int fog = -1, fogColor = -1, fogStart = -1, fogEnd = -1;
        int lightCount = -1, lightType = -1, lightPosition = -1, lightDirection = -1, lightColor = -1,
            lightRange = -1, lightSpotCos = -1;
    };

    static GpuMesh Upload(const MeshData& mesh);
    static void Release(GpuMesh& mesh);
    const GpuMesh* MeshFor(const class Renderer& renderer);
    void SetLights();

    unsigned _program = 0;
    Uniforms _u;
    std::array<GpuMesh, 7> _primitives{};  // by PrimitiveType
    std::map<const MeshAsset*, std::pair<std::shared_ptr<const MeshAsset>, GpuMesh>> _assets;

    std::array<int, kMaxLights> _lightType{};
    std::array<float, kMaxLights * 3> _lightPosition{};
    std::array<float, kMaxLights * 3> _lightDirection{};
    std::array<float, kMaxLights * 3> _lightColor{};
    std::array<float, kMaxLights> _lightRange{};
    std::array<float, kMaxLights> _lightSpotCos{};
};

}  // namespace engine
