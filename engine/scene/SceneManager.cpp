/*
 * Owns the scenes of an Application and drives their behaviours from its frame phases. The
 * constructor hooks a handler to each phase it needs: the end of frame advances the queue of
 * asynchronous loads, the others hand over to SceneInternals. Immediate and asynchronous loads
 * meet in Activate, which creates the scene, unloads the others in Single mode and then lets the
 * installed source fill it. Unloading runs object callbacks that may create or unload scenes
 * themselves, so positions in the scene list are looked up again afterwards.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneInternals.h"
#include "engine/scene/UiRevision.h"

namespace engine {
namespace {
// Holds raw pointers: the constructor adds the manager as its last step and the destructor erases
// it, so a constructor that throws leaves no dangling entry.
std::vector<SceneManager*> g_managers;
}

SceneManager::SceneManager(Application& app) : _app(&app) {
    if (std::any_of(g_managers.begin(), g_managers.end(),
                    [&](SceneManager* m) { return &m->application() == &app; })) {
        throw InvalidOperationException("The Application already has a SceneManager");
    }
    // An entry's index in `_lists` must equal its slot number, hence the rising order.
    for (int slot = 0; slot < SlotCount; ++slot) _lists.push_back(std::make_unique<BehaviourList>(slot));
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(*this, "Untitled")));
    _active = _scenes.front().get();
    // Kept outside `_scenes`, so counting, lookup by index or name and Single loads pass it by.
    _dontDestroyOnLoad.reset(new Scene(*this, "DontDestroyOnLoad"));

    _phaseHandles.push_back(app.AddPhaseHandler(Phase::FixedUpdate, [this] {
        SceneInternals::RunStarts(*this);
        SceneInternals::RunFrameMethod(*this, FixedUpdateSlot);
    }));
    _phaseHandles.push_back(app.AddPhaseHandler(Phase::Update, [this] {
        SceneInternals::RunStarts(*this);
        SceneInternals::RunFrameMethod(*this, UpdateSlot);
    }));
    // Pending Starts are not run in this phase; those made during Update wait for the next phase
    // that runs them.
    _phaseHandles.push_back(app.AddPhaseHandler(
        Phase::LateUpdate, [this] { SceneInternals::RunFrameMethod(*this, LateUpdateSlot); }));
    _phaseHandles.push_back(app.AddPhaseHandler(Phase::EndOfFrame, [this] { AdvanceLoads(); }));
    _phaseHandles.push_back(
        app.AddPhaseHandler(Phase::Destroy, [this] { SceneInternals::RunDestroys(*this); }));
    _quitting = app.applicationQuitting.Connect([this] { SceneInternals::SendApplicationQuit(*this); });
    g_managers.push_back(this);
}

SceneManager::~SceneManager() {
    // An exception that left a destructor would end the program; logging it lets the unloading
    // below go on.
    try {
        _app->NotifyQuitting();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    // Dropped only after the notice, because this subscription is what passes the notice on to the
    // behaviours.
    _quitting.Reset();
    {
        DispatchScope scope;
        // By index: a callback may still create a scene, which then goes too.
        for (std::size_t i = 0; i < _scenes.size(); ++i) SceneInternals::KillScene(*_scenes[i]);
        SceneInternals::KillScene(*_dontDestroyOnLoad);
        // The requests hold raw object pointers, and the scenes go next. Clearing after the kills
        // also drops requests added by callbacks meanwhile.
        _destroyQueue.clear();
        _timedDestroys.clear();
        for (auto& scene : _scenes) SceneInternals::Bury(std::move(scene));
        _scenes.clear();
        SceneInternals::Bury(std::move(_dontDestroyOnLoad));
        _active = nullptr;
    }
    for (auto& list : _lists) list->Clear();
    _phaseHandles.clear();
    // Comes last so that callbacks run by the teardown can still find this manager through
    // Current().
    std::erase(g_managers, this);
}

SceneManager* SceneManager::TryCurrent() {
    Application* app = Application::TryCurrent();
    if (!app) return nullptr;
    for (SceneManager* manager : g_managers) {
        if (manager->_app == app) return manager;
    }
    return nullptr;
}

SceneManager& SceneManager::Current() {
    if (SceneManager* manager = TryCurrent()) return *manager;
    throw InvalidOperationException("No SceneManager runs for the current Application");
}

void SceneManager::SetActiveScene(Scene& scene) {
    if (&scene.manager() != this)
        throw ArgumentException(Format("Scene '{0}' belongs to another manager", scene.name()));
    if (&scene == _dontDestroyOnLoad.get()) {
        throw ArgumentException("The scene of the objects that survive loads cannot be the active scene");
    }
    if (!scene.isLoaded()) throw ArgumentException(Format("Scene '{0}' is unloaded", scene.name()));
    _active = &scene;
}

Scene& SceneManager::CreateScene(std::string name) {
    // Growing the list moves the owning pointers, not the scenes, so references to a Scene stay
    // valid.
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(*this, std::move(name))));
    return *_scenes.back();
}

void SceneManager::UnloadScene(Scene& scene) {
    if (&scene == _dontDestroyOnLoad.get()) {
        throw InvalidOperationException("The scene of the objects that survive loads cannot be unloaded");
    }
    // Looked up twice: once to check ownership, and again after KillScene, whose callbacks may
    // have shifted or reallocated the list.
    auto owned = [&] {
        return std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    };
    if (owned() == _scenes.end())
        throw ArgumentException(Format("Scene '{0}' is not loaded here", scene.name()));
    if (!scene.isLoaded()) return;  // already being unloaded further up the stack
    // A scene being killed still counts here. With A and B loaded, an OnDestroy in A that unloads
    // B sees a size of 2 and passes, so the list can be empty once A is erased too.
    if (_scenes.size() == 1)
        throw InvalidOperationException(Format("Cannot unload '{0}', the last scene", scene.name()));

    DispatchScope scope;
    // Switched before the kill, so objects that callbacks create without a parent do not land in
    // the dying scene. The search finds one, since the list holds at least two scenes.
    if (_active == &scene) {
        _active = (*std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) {
                      return s.get() != &scene;
                  })).get();
    }
    SceneInternals::KillScene(scene);
    auto it = owned();
    std::unique_ptr<Scene> removed = std::move(*it);
    _scenes.erase(it);
    UiRevision::Touch();
    if (_scenes.empty()) {
        // Callbacks unloaded every other scene meanwhile; there is always an active scene.
        _scenes.push_back(std::unique_ptr<Scene>(new Scene(*this, "Untitled")));
    }
    // The scene chosen above may itself have begun unloading during the callbacks, so it is tested
    // again.
    if (_active == &scene || !_active->isLoaded()) _active = _scenes.front().get();
    // Copied before the scene is handed to Bury; listeners get the name because the scene has
    // already left the list.
    const std::string gone = removed->name();  // a loaded scene is named by its path
    SceneInternals::Bury(std::move(removed));
    sceneUnloaded.Invoke(gone);
}

Scene& SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) {
        throw ArgumentOutOfRangeException(
            Format("Scene index {0} is outside 0..{1}", index, sceneCount() - 1));
    }
    return *_scenes[static_cast<std::size_t>(index)];
}

// Names need not be unique: the first match in creation order wins. The surviving scene is not
// searched.
Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

void SceneManager::MoveGameObjectToScene(GameObject& object, Scene& scene) {
    if (object.transform().parent()) {
        throw ArgumentException(
            Format("Only a root object can move to another scene; '{0}' has a parent", object.name()));
    }
    if (&scene.manager() != this)
        throw ArgumentException(Format("Scene '{0}' belongs to another manager", scene.name()));
    if (object.IsDestroyed() || SceneInternals::Destroying(object)) {
        throw InvalidOperationException(Format("Cannot move '{0}': it is being destroyed", object.name()));
    }
    if (&object.scene() == &scene) return;
    // The checks come before Detach, so a refused move leaves the object where it was. The null
    // parent makes it a root of the new scene.
    SceneInternals::CheckDestination(nullptr, scene);
    SceneInternals::Attach(SceneInternals::Detach(object), nullptr, scene);
}

bool SceneManager::SceneExists(std::string_view path) const {
    // Calling an empty std::function throws, so without a source this answers false before
    // reaching the call.
    return _source.exists && !path.empty() && _source.exists(path);
}

Scene& SceneManager::LoadScene(std::string_view path, LoadSceneMode mode) {
    if (!SceneExists(path)) throw ArgumentException(Format("Scene '{0}' is not in the scene list", path));
    std::string error;
    Scene& scene = Activate(std::string(path), mode, &error);
    // Thrown only after the load has run its course: the scene stays in the list with whatever was
    // built, sceneLoaded has been raised, and in Single mode the earlier scenes are gone.
    if (!error.empty()) throw InvalidDataException(error);
    return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view path, LoadSceneMode mode) {
    if (!SceneExists(path)) throw ArgumentException(Format("Scene '{0}' is not in the scene list", path));
    auto load = std::make_shared<AsyncOperation>();
    // The path is copied because the caller's view may end before the load activates in a later
    // frame.
    load->_path = std::string(path);
    load->_mode = mode;
    _loads.push_back(load);
    return load;
}

void SceneManager::AdvanceLoads() {
    // One load activates at a time, in the order they were asked for; the others wait their turn.
    if (_loads.empty()) return;
    std::shared_ptr<AsyncOperation> load = _loads.front();
    // A value of 0 or less counts as 1, so a load spends at least one end of frame waiting.
    const int frames = std::max(1, loadFrames);
    if (load->_frames < frames) {
        ++load->_frames;
        // With 3 frames progress goes 0.3, 0.6, 0.9, and each step returns; activation comes at
        // the fourth end of frame at the earliest.
        load->_progress = 0.9f * static_cast<float>(load->_frames) / static_cast<float>(frames);
        return;
    }
    if (!load->allowSceneActivation) return;
    // Removed before any callback runs: one may queue another load and reallocate `_loads`, and an
    // exception must not make this load activate again next frame. The local pointer keeps it
    // alive.
    _loads.erase(_loads.begin());
    Activate(load->_path, load->_mode, &load->_error);
    // Set after Activate, so sceneLoaded listeners still see isDone as false while `completed`
    // listeners see it true, also after a failed build.
    load->_progress = 1.0f;
    load->_done = true;
    load->completed.Invoke(*load);
}

Scene& SceneManager::Activate(const std::string& path, LoadSceneMode mode, std::string* error) {
    DispatchScope scope;
    // Created before the others are unloaded, since UnloadScene refuses to remove the last scene.
    Scene& scene = CreateScene(path);
    scene._path = path;
    if (mode == LoadSceneMode::Single) {
        _active = &scene;
        // UnloadScene erases from `_scenes`, which would break a loop running over it, so the
        // pointers are collected first.
        std::vector<Scene*> others;
        for (const auto& other : _scenes) {
            if (other.get() != &scene) others.push_back(other.get());
        }
        for (Scene* other : others) UnloadScene(*other);
    }
    scene._building = true;
    try {
        _source.build(path, scene);
    } catch (const std::exception& failure) {
        Log::Exception(failure);
        *error = failure.what();
    }
    scene._building = false;
    sceneLoaded.Invoke(scene, mode);
    return scene;
}

std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) scenes.push_back(scene.get());
    // Null before the constructor has made this scene and once the destructor has moved it out.
    if (_dontDestroyOnLoad) scenes.push_back(_dontDestroyOnLoad.get());
    return scenes;
}

void DontDestroyOnLoad(Object& object) {
    GameObject* target = dynamic_cast<GameObject*>(&object);
    if (!target) {
        auto* component = dynamic_cast<Component*>(&object);
        // Objects that are neither a GameObject nor a Component are ignored without a warning.
        if (!component) return;
        target = &component->gameObject();
    }
    if (target->transform().parent()) {
        Log::Warning(
            Format("DontDestroyOnLoad works on root objects only; '{0}' has a parent", target->name()),
            target);
        return;
    }
    SceneManager& manager = target->scene().manager();
    manager.MoveGameObjectToScene(*target, manager.DontDestroyOnLoadScene());
}

}  // namespace engine
