/*
 * Gives each object its id and its shared life, and passes destruction requests on to
 * SceneInternals. The pointer overloads only filter out null before calling the reference ones.
 */
#include "engine/scene/Object.h"

#include "engine/scene/SceneInternals.h"

namespace engine {
namespace {
std::int32_t g_nextInstanceId = 1;
}

std::int32_t NewInstanceID() {
    return g_nextInstanceId++;
}

Object::Object(std::string name)
    : _life(std::make_shared<ObjectLife>()), _name(std::move(name)), _instanceId(NewInstanceID()) {}

Object::Object(const Object& other)
    : _life(std::make_shared<ObjectLife>()), _name(other._name), _instanceId(NewInstanceID()) {}

Object::~Object() {
    // A Ref's share keeps the life in memory after the object is gone, so this flag is what makes
    // it read as null.
    _life->alive = false;
}

void Destroy(Object* object) {
    if (object) Destroy(*object);
}

void Destroy(Object& object) {
    SceneInternals::RequestDestroy(object);
}

void Destroy(Object* object, float seconds) {
    if (object) Destroy(*object, seconds);
}

void Destroy(Object& object, float seconds) {
    SceneInternals::RequestDestroyAfter(object, seconds);
}

void DestroyImmediate(Object* object) {
    if (object) DestroyImmediate(*object);
}

void DestroyImmediate(Object& object) {
    SceneInternals::DestroyNow(object);
}

}  // namespace engine
