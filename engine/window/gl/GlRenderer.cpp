/*
 * Draws the scene's renderers with one lit shader, seen from the main camera. Initialize compiles
 * the program, looks up its uniforms and uploads the primitive meshes; meshes from assets are
 * uploaded by MeshFor when a draw first needs them. Each Draw clears the screen, sets the camera,
 * fog and lights once, then sets a matrix pair and a material for each object. `_program` doubles
 * as the sign that Initialize succeeded, and both Draw and the destructor do nothing while it is
 * 0. All of it needs the GL context current.
 */
#include "engine/window/gl/GlRenderer.h"

#include <epoxy/gl.h>

#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/window/GlProgram.h"

namespace engine {
namespace {

// World position and normal go on to the fragment shader, which does its lighting and fog in world
// space. The normal has its own matrix because uModel would tilt it under uneven scaling.
constexpr const char* kLitVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}
)";

// Sums the ambient light and up to 8 lights, then blends towards the fog colour. Type 0 has a
// direction and no falloff; the others fade with distance, so at half the range reach is (1 -
// 0.25) squared, about 0.56. Type 2 also fades at the cone's edge: a 60 degree spot is dark from
// 30 degrees off its axis and full within about 26. With fog from 10 to 50, a point 20 away keeps
// 75 percent of its own colour.
constexpr const char* kLitFragmentShader = R"(#version 330 core
const int kMaxLights = 8;
in vec3 vWorld;
in vec3 vNormal;
uniform vec3 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
uniform int uLightCount;
uniform int uLightType[kMaxLights];
uniform vec3 uLightPosition[kMaxLights];
uniform vec3 uLightDirection[kMaxLights];
uniform vec3 uLightColor[kMaxLights];
uniform float uLightRange[kMaxLights];
uniform float uLightSpotCos[kMaxLights];
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight;
        float reach = 1.0;
        if (uLightType[i] == 0) {
            toLight = -uLightDirection[i];
        } else {
            vec3 offset = uLightPosition[i] - vWorld;
            float distance = length(offset);
            toLight = offset / max(distance, 1e-4);
            float fade = clamp(1.0 - (distance * distance) / (uLightRange[i] * uLightRange[i]), 0.0, 1.0);
            reach = fade * fade;
            if (uLightType[i] == 2) {
                float inCone = dot(-toLight, uLightDirection[i]);
                reach *= smoothstep(uLightSpotCos[i], mix(uLightSpotCos[i], 1.0, 0.25), inCone);
            }
        }
        light += uLightColor[i] * max(dot(n, toLight), 0.0) * reach;
    }
    vec3 color = uColor * light + uEmission;
    if (uFog != 0) {
        float distance = length(vWorld - uCameraPosition);
        float clear = clamp((uFogEnd - distance) / max(uFogEnd - uFogStart, 1e-4), 0.0, 1.0);
        color = mix(uFogColor, color, clear);
    }
    fragColor = vec4(color, 1.0);
}
)";

void SetLitColor(int location, const Color& color) {
    glUniform3f(location, color.r, color.g, color.b);
}

}  // namespace

GlRenderer::~GlRenderer() {
    // Without a context (Initialize never ran) there is nothing to release.
    if (_program == 0) return;
    // Meshes that were never uploaded have no vertex array, and Release skips them.
    for (GpuMesh& mesh : _primitives) Release(mesh);
    for (auto& [key, entry] : _assets) Release(entry.second);
    glDeleteProgram(_program);
}

bool GlRenderer::Initialize() {
    std::string error;
    // Kept in a local until the build succeeds, so a failure leaves `_program` at 0 and Draw stays
    // off.
    const unsigned program = BuildGlProgram(kLitVertexShader, kLitFragmentShader, error);
    if (program == 0) {
        Log::Error(Format("The 3D renderer is off: its shaders did not build: {0}", error));
        return false;
    }
    _program = program;
    const auto at = [&](const char* name) { return glGetUniformLocation(program, name); };
    // The values are matched to the fields of Uniforms by position, so the order here must follow
    // the struct's. The name of an array's element 0 gives the location from which glUniform*v
    // fills the following elements.
    _u = Uniforms{at("uModel"),
                  at("uViewProjection"),
                  at("uNormalMatrix"),
                  at("uColor"),
                  at("uEmission"),
                  at("uAmbient"),
                  at("uCameraPosition"),
                  at("uFog"),
                  at("uFogColor"),
                  at("uFogStart"),
                  at("uFogEnd"),
                  at("uLightCount"),
                  at("uLightType[0]"),
                  at("uLightPosition[0]"),
                  at("uLightDirection[0]"),
                  at("uLightColor[0]"),
                  at("uLightRange[0]"),
                  at("uLightSpotCos[0]")};
    // Starts at 1, so the primitive type with value 0 gets no upload.
    for (int type = 1; type < static_cast<int>(_primitives.size()); ++type)
        _primitives[static_cast<std::size_t>(type)] =
            Upload(BuildPrimitiveMesh(static_cast<PrimitiveType>(type)));
    return true;
}

int GlRenderer::gpuMeshCount() const {
    // An asset counts from its first lookup, even when its mesh has no indices; a primitive counts
    // only when it has a vertex array.
    int count = static_cast<int>(_assets.size());
    for (const GpuMesh& mesh : _primitives) count += mesh.vertexArray != 0 ? 1 : 0;
    return count;
}

// Packs positions and normals into one buffer and records the whole layout in a vertex array, so
// drawing needs a single bind. There must be at least as many normals as positions, as both are
// read with the same index. A mesh without indices yields an empty GpuMesh and makes no GL
// objects.
GlRenderer::GpuMesh GlRenderer::Upload(const MeshData& mesh) {
    GpuMesh gpu;
    if (mesh.indices.empty()) return gpu;
    std::vector<float> interleaved;
    // Six floats a vertex: 4 vertices take 24 floats, or 96 bytes.
    interleaved.reserve(mesh.positions.size() * 6);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vector3& p = mesh.positions[i];
        const Vector3& n = mesh.normals[i];
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.indexBuffer);
    // The vertex array stores this binding, so it has to be bound before the buffer is, and
    // unbound before another index buffer takes its place.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Each vertex spans 24 bytes, with the position at byte 0 and the normal at byte 12. The
    // locations 0 and 1 match the vertex shader's inputs.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int>(mesh.indices.size());
    return gpu;
}

void GlRenderer::Release(GpuMesh& mesh) {
    if (mesh.vertexArray == 0) return;
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
    // Resetting to an empty mesh makes a second Release return at once and stops the old names
    // from being used.
    mesh = GpuMesh{};
}

// Finds the GPU mesh for a renderer: its asset's mesh if it has one, otherwise the primitive it
// names. An asset is uploaded on its first lookup and reused afterwards. The pointer leads into
// this object's own storage, and null means there is nothing to draw.
const GlRenderer::GpuMesh* GlRenderer::MeshFor(const Renderer& renderer) {
    if (const auto& asset = renderer.meshAsset()) {
        auto found = _assets.find(asset.get());
        if (found == _assets.end()) {
            // Kept with its asset, so the key's address is never reused while the entry lives.
            found = _assets.emplace(asset.get(), std::make_pair(asset, Upload(asset->data()))).first;
        }
        return found->second.second.indexCount > 0 ? &found->second.second : nullptr;
    }
    const GpuMesh& primitive = _primitives[static_cast<std::size_t>(renderer.mesh())];
    return primitive.indexCount > 0 ? &primitive : nullptr;
}

// Gathers the lights into flat arrays and uploads each with one call. The program must already be
// in use, since glUniform writes to the current one.
void GlRenderer::SetLights() {
    int count = 0;
    for (const Light* light : Light::allLights()) {
        // The first lights in the list win; distance and brightness play no part. This limit must
        // not exceed the array size of 8 written into the fragment shader.
        if (count == kMaxLights) break;
        const auto i = static_cast<std::size_t>(count);
        const Transform& pose = light->transform();
        const Vector3 position = pose.position();
        const Vector3 direction = pose.forward();
        const Color color = light->color();
        const float intensity = light->intensity();
        // The shader compares this number with 0 and 2, so the enum's values and the shader's
        // tests have to change together.
        _lightType[i] = static_cast<int>(light->type());
        for (int k = 0; k < 3; ++k) {
            // Vectors lie end to end, three floats each, so the third light (i = 2) fills elements
            // 6 to 8.
            _lightPosition[i * 3 + k] = position[k];
            _lightDirection[i * 3 + k] = direction[k];
        }
        // Intensity is multiplied in here, so the shader needs no uniform for it.
        _lightColor[i * 3] = color.r * intensity;
        _lightColor[i * 3 + 1] = color.g * intensity;
        _lightColor[i * 3 + 2] = color.b * intensity;
        // The shader divides by the square of the range, so zero must not reach it.
        _lightRange[i] = std::max(light->range(), 1e-4f);
        // The angle is the full width of the cone and the shader compares against the half angle:
        // 60 degrees becomes cos(30), about 0.866. The upper clamp keeps the half angle below 90
        // degrees.
        _lightSpotCos[i] = std::cos(std::clamp(light->spotAngle(), 0.0f, 179.0f) * 0.5f * Deg2Rad);
        ++count;
    }
    glUniform1i(_u.lightCount, count);
    // With a count of 0 the shader's loop does not run, so whatever the arrays held before has no
    // effect.
    if (count == 0) return;
    glUniform1iv(_u.lightType, count, _lightType.data());
    glUniform3fv(_u.lightPosition, count, _lightPosition.data());
    glUniform3fv(_u.lightDirection, count, _lightDirection.data());
    glUniform3fv(_u.lightColor, count, _lightColor.data());
    glUniform1fv(_u.lightRange, count, _lightRange.data());
    glUniform1fv(_u.lightSpotCos, count, _lightSpotCos.data());
}

void GlRenderer::Draw(SceneManager& /*scenes*/, int width, int height) {
    // The size check also keeps the aspect ratio below from dividing by zero.
    if (_program == 0 || width <= 0 || height <= 0) return;
    const RenderSettings* settings = RenderSettings::active();
    const bool fog = settings != nullptr && settings->fog();
    // Clearing to the fog colour lets objects beyond the fog's end melt into the background.
    const Color background = fog ? settings->fogColor() : Color{0, 0, 0, 1};
    glViewport(0, 0, width, height);
    glClearColor(background.r, background.g, background.b, 1);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    Camera* camera = Camera::main();
    // The screen is cleared even without a camera. Returning here leaves no state to undo, because
    // the depth test, culling and program are set further down.
    if (camera == nullptr) return;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Left-handed space and a view that keeps x right, y up and z into the screen: fronts stay clockwise.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glUseProgram(_program);

    const Transform& eye = camera->transform();
    const Vector3 eyePosition = eye.position();
    // The inverse of the camera's pose: move the eye to the origin, then undo its rotation. For a
    // unit quaternion the conjugate is the inverse.
    const Matrix4x4 view =
        glm::mat4_cast(glm::conjugate(eye.rotation())) * glm::translate(Matrix4x4(1), -eyePosition);
    // The projection divides by the near plane's distance from the far one, so they must differ.
    // Near is kept above zero and far slightly beyond it: near 0.3 with far 0.1 gives a far plane
    // of 0.3003.
    const float nearPlane = std::max(camera->nearClipPlane(), 1e-4f);
    const float farPlane = std::max(camera->farClipPlane(), nearPlane * 1.001f);
    const Matrix4x4 projection =
        glm::perspectiveLH_NO(camera->fieldOfView() * Deg2Rad,
                              static_cast<float>(width) / static_cast<float>(height), nearPlane, farPlane);
    const Matrix4x4 viewProjection = projection * view;
    glUniformMatrix4fv(_u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3f(_u.cameraPosition, eyePosition.x, eyePosition.y, eyePosition.z);
    SetLitColor(_u.ambient, settings != nullptr ? settings->ambientLight() : Color{0, 0, 0, 1});
    glUniform1i(_u.fog, fog ? 1 : 0);
    // `fog` is true only when `settings` is not null, so the pointer can be used here. With fog
    // off the shader does not read these three.
    if (fog) {
        SetLitColor(_u.fogColor, settings->fogColor());
        glUniform1f(_u.fogStart, settings->fogStartDistance());
        glUniform1f(_u.fogEnd, settings->fogEndDistance());
    }
    SetLights();

    for (const Renderer* renderer : Renderer::allRenderers()) {
        if (!camera->DrawsLayer(renderer->gameObject().layer())) continue;
        const GpuMesh* mesh = MeshFor(*renderer);
        if (mesh == nullptr) continue;
        const Matrix4x4 model = renderer->meshToWorldMatrix();
        const glm::mat3 linear(model);
        // A flattened object (a zero scale) has no normals to light; it shows nothing either.
        if (std::abs(glm::determinant(linear)) < 1e-12f) continue;
        // Keeps normals perpendicular to stretched surfaces: under a scale of (2, 1, 1) the normal
        // (1, 1, 0) turns into (0.5, 1, 0). The shader restores its length.
        const glm::mat3 normalMatrix = glm::inverseTranspose(linear);
        glUniformMatrix4fv(_u.model, 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(_u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        // Only the first material is used. Without one the object is drawn white and gives off no
        // light of its own.
        const Material* material =
            renderer->materialCount() > 0 ? renderer->GetSharedMaterial(0).get() : nullptr;
        SetLitColor(_u.color, material != nullptr ? material->color() : Color{1, 1, 1, 1});
        SetLitColor(_u.emission, material != nullptr ? material->emission() : Color{0, 0, 0, 1});
        glBindVertexArray(mesh->vertexArray);
        glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    // Unbinds and switches off what this pass enabled, so culling and the depth test do not carry
    // over into whatever is drawn next.
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace engine
