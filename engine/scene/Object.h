#pragma once
// The base of everything that lives in a scene: a name, a unique instance id and a life that ends when the
// object is destroyed. Refs (Ref.h) share the life, not the object, so they read as null afterwards.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared by an object and every Ref to it; `alive` turns false when the object is destroyed.
struct ObjectLife {
    bool alive = true;
};

class SceneInternals;

// The next unique instance id. Scene objects and assets (engine/content/Asset.h) draw from the one counter,
// so an id never names two things and may key a dictionary of either.
[[nodiscard]] std::int32_t NewInstanceID();

class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    [[nodiscard]] virtual const std::string& name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] std::int32_t GetInstanceID() const { return _instanceId; }

    // True once the object is destroyed: Refs to it read as null from then on.
    [[nodiscard]] bool IsDestroyed() const { return !_life->alive; }
    // True from Destroy() until the deferred destruction has run (the object still works meanwhile).
    [[nodiscard]] bool IsDestroyRequested() const { return _destroyRequested; }
    [[nodiscard]] std::shared_ptr<const ObjectLife> Life() const { return _life; }

protected:
    explicit Object(std::string name = {});
    // A copy is a new object: a new id and a new life; only the name is copied.
    Object(const Object& other);

private:
    friend class SceneInternals;
    std::shared_ptr<ObjectLife> _life;
    std::string _name;
    std::int32_t _instanceId;
    bool _destroyRequested = false;
    bool _destroying = false;  // the destruction callbacks have begun
};

// Destroys a game object (with its children) or a component in the Destroy phase of the current frame:
// OnDisable, then OnDestroy, then every Ref to it reads as null. Null or already destroyed: nothing.
void Destroy(Object* object);
void Destroy(Object& object);
// The same once `seconds` of scaled time have passed: in the Destroy phase of the first frame whose scaled
// time reaches the due time (time scale 0 holds it back). Zero or less: as Destroy(object). Until it is due
// the object is not marked as requested, and an earlier Destroy of it still counts.
void Destroy(Object* object, float seconds);
void Destroy(Object& object, float seconds);
// The same at once. Called from inside a lifecycle callback, the memory is released when the engine's
// outermost call returns, so the caller's own `this` stays valid.
void DestroyImmediate(Object* object);
void DestroyImmediate(Object& object);

}  // namespace engine
