#pragma once
// The scenes of one Application and the frame work of their behaviours.
//
// The owner of the Application makes one right after it and keeps it until just before the Application
// goes (`Application app; SceneManager scenes(app);`), so OnDisable/OnDestroy of every object still run
// inside a working Application. SceneManager::Current() is the manager of Application::Current().
//
// It attaches to the frame: FixedUpdate phase (pending Starts, then FixedUpdate), Update phase (pending
// Starts, then Update), LateUpdate phase, Destroy phase (the deferred Destroy calls, in call order).
// Behaviours run in creation order.
//
// Scene loading by path: the content layer installs a SceneSource (how a path becomes objects); LoadScene
// and LoadSceneAsync then name scenes by their resources path. An asynchronous load moves on at the end of
// each frame (Phase::EndOfFrame): its progress rises over `loadFrames` frames to 0.9 and stays there until
// allowSceneActivation is true; then it activates in that same end of frame:
//   Single:   the loaded scene is created and made active, every other loaded scene is unloaded (each raises
//             sceneUnloaded), then the file's objects are built (Awake, OnEnable) and sceneLoaded is raised.
//   Additive: the scene is created and built beside the others; the active scene stays.
// Then progress is 1 and isDone true. Objects of the surviving scene (DontDestroyOnLoad) are never unloaded.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

class BehaviourList;

enum class LoadSceneMode { Single, Additive };

// How scene paths become objects; the content layer installs one.
struct SceneSource {
    std::function<bool(std::string_view path)> exists;
    // Fills the (empty, active-to-be) scene with the file's objects; throws on bad content.
    std::function<void(std::string_view path, Scene& scene)> build;
};

// A load under way. Shared: the manager drops it once done.
class AsyncOperation {
public:
    [[nodiscard]] float progress() const { return _progress; }
    [[nodiscard]] bool isDone() const { return _done; }
    bool allowSceneActivation = true;
    [[nodiscard]] const std::string& path() const { return _path; }
    // The error text when building the scene failed (the load still ends).
    [[nodiscard]] const std::string& error() const { return _error; }
    // Raised once when the load is done.
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    std::string _path;
    LoadSceneMode _mode = LoadSceneMode::Single;
    float _progress = 0;
    int _frames = 0;
    bool _done = false;
    std::string _error;
};

class SceneManager {
public:
    // Starts with one empty active scene, "Untitled". Throws InvalidOperationException when `app` has one.
    explicit SceneManager(Application& app);
    // Raises the application's quitting notice (when nobody did yet), then unloads every scene (the surviving
    // one last), so every object gets its OnDisable and OnDestroy.
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The manager of Application::Current(); InvalidOperationException when there is none.
    static SceneManager& Current();
    static SceneManager* TryCurrent();

    [[nodiscard]] Application& application() const { return *_app; }

    // Where new objects and Instantiate copies without a parent go.
    [[nodiscard]] Scene& ActiveScene() const { return *_active; }
    // ArgumentException for the surviving scene or a scene being unloaded.
    void SetActiveScene(Scene& scene);
    // A new empty scene, last in the list; it does not become active.
    Scene& CreateScene(std::string name);
    // Destroys every object of the scene (OnDisable, OnDestroy) and removes it. When it was active, the first
    // other scene becomes active. The last scene and the surviving scene cannot be unloaded
    // (InvalidOperationException).
    void UnloadScene(Scene& scene);

    // Loading by path (see the header comment); a loaded scene is named by its path. Without a source, or
    // for a path it does not know, ArgumentException. LoadScene builds at once (Single unloads the others
    // first).
    void SetSceneSource(SceneSource source) { _source = std::move(source); }
    [[nodiscard]] bool HasSceneSource() const { return static_cast<bool>(_source.build); }
    [[nodiscard]] bool SceneExists(std::string_view path) const;
    Scene& LoadScene(std::string_view path, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view path,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Frames an asynchronous load takes before it can activate (at least 1).
    int loadFrames = 3;
    // After a scene went (its objects destroyed): its name, which for a loaded scene is its path.
    Event<const std::string&> sceneUnloaded;
    Event<Scene&, LoadSceneMode> sceneLoaded;

    // The loaded scenes in creation order, without the surviving scene.
    [[nodiscard]] int sceneCount() const { return static_cast<int>(_scenes.size()); }
    [[nodiscard]] Scene& GetSceneAt(int index) const;
    [[nodiscard]] Scene* GetSceneByName(std::string_view name) const;
    // The scene of the objects that survive scene loads (DontDestroyOnLoad).
    [[nodiscard]] Scene& DontDestroyOnLoadScene() const { return *_dontDestroyOnLoad; }

    // Moves a root object (with its subtree) to another scene; a child throws ArgumentException.
    void MoveGameObjectToScene(GameObject& object, Scene& scene);

    // Over every loaded scene in order, then the surviving scene.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Scene* scene : AllScenes()) {
            auto more = scene->FindObjectsOfType<T>(includeInactive);
            found.insert(found.end(), more.begin(), more.end());
        }
        return found;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* scene : AllScenes()) {
            if (T* found = scene->FindObjectOfType<T>(includeInactive)) return found;
        }
        return nullptr;
    }

private:
    friend class SceneInternals;

    struct DestroyRequest {
        std::shared_ptr<const ObjectLife> life;
        Object* object;
    };
    struct TimedDestroy {
        std::shared_ptr<const ObjectLife> life;
        Object* object;
        double due;  // scaled time
    };

    [[nodiscard]] std::vector<Scene*> AllScenes() const;
    Scene& Activate(const std::string& path, LoadSceneMode mode, std::string* error);
    void AdvanceLoads();

    Application* _app;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _dontDestroyOnLoad;
    Scene* _active = nullptr;
    std::vector<std::unique_ptr<BehaviourList>> _lists;  // by BehaviourSlot
    std::vector<DestroyRequest> _destroyQueue;
    std::vector<TimedDestroy> _timedDestroys;
    std::vector<std::shared_ptr<void>> _phaseHandles;
    Subscription _quitting;  // Application::applicationQuitting → OnApplicationQuit
    SceneSource _source;
    std::vector<std::shared_ptr<AsyncOperation>> _loads;
};

// Moves a root object (or the object of a component on one) to the surviving scene, so it outlives scene
// loads. On a child it only logs a warning.
void DontDestroyOnLoad(Object& object);

}  // namespace engine
