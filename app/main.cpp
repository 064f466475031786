// hush: runs the game in a window when a display is there, else headless; both drive the same Application.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/FrontEnd.h"
// The window's drawers and sound, each wired once it is there.
#if __has_include("engine/window/gl/GlRenderer.h")
#include "engine/window/gl/GlRenderer.h"
#define HUSH_HAS_GL_RENDERER 1
#endif
#if __has_include("engine/window/ui/UiOverlay.h")
#include "engine/window/ui/UiOverlay.h"
#define HUSH_HAS_UI_OVERLAY 1
#endif
#if __has_include("engine/window/audio/AudioOutput.h")
#include "engine/window/audio/AudioOutput.h"
#define HUSH_HAS_AUDIO_OUTPUT 1
#endif
#include "game/composition/GameContent.h"
#include "game/composition/GameRun.h"
#include "game/core/PlatformSettings.h"
#include "game/game_state/GameSettings.h"

namespace {

struct Options {
    std::optional<std::string> dataDir;
    std::optional<Platforms> platform;
    std::optional<std::string> difficulty;
    std::optional<std::string> graphics;
    // Headless runs play this script for this many frames unless told otherwise; a window takes the
    // person's input until it is closed.
    std::optional<std::string> script;
    std::optional<int> frames;
    engine::FrontEndRequest frontEnd;
    std::optional<std::string> screenshot;
    std::optional<std::uint32_t> seed;  // replays only: the game itself never seeds
};

void Usage() {
    std::fprintf(stderr,
                 "usage: hush [--data-dir DIR] [--frames N] [--platform pc|mobile|console] [--script ASSET]\n"
                 "            [--difficulty Ghost|Low|Medium|Hard] [--graphics Low|Medium|High] [--seed N]\n"
                 "            [--headless | --window] [--screenshot FILE.png]\n");
}

bool ParseArgs(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 < argc) return argv[++i];
            std::fprintf(stderr, "hush: %s needs a value\n", argv[i]);
            return nullptr;
        };
        if (arg == "--data-dir") {
            const char* v = value();
            if (!v) return false;
            options.dataDir = v;
        } else if (arg == "--frames") {
            const char* v = value();
            if (!v) return false;
            char* end = nullptr;
            long n = std::strtol(v, &end, 10);
            if (end == v || *end != '\0' || n < 0 || n > 100000000) {
                std::fprintf(stderr, "hush: --frames takes a whole number from 0 to 100000000, not %s\n", v);
                return false;
            }
            options.frames = static_cast<int>(n);
        } else if (arg == "--seed") {
            const char* v = value();
            if (!v) return false;
            char* end = nullptr;
            errno = 0;
            const unsigned long long n = std::strtoull(v, &end, 10);
            if (end == v || *end != '\0' || *v == '-' || errno == ERANGE || n > 4294967295ull) {
                std::fprintf(stderr, "hush: --seed takes a whole number from 0 to 4294967295, not %s\n", v);
                return false;
            }
            options.seed = static_cast<std::uint32_t>(n);
        } else if (arg == "--platform") {
            const char* v = value();
            if (!v) return false;
            const std::string_view name = v;
            if (name == "pc") {
                options.platform = Platforms::PC;
            } else if (name == "mobile") {
                options.platform = Platforms::Mobile;
            } else if (name == "console") {
                options.platform = Platforms::Console;
            } else {
                std::fprintf(stderr, "hush: unknown platform %s\n", v);
                return false;
            }
        } else if (arg == "--difficulty" || arg == "--graphics") {
            const char* v = value();
            if (!v) return false;
            const std::string_view name = v;
            const bool known = arg == "--difficulty"
                                   ? (name == "Ghost" || name == "Low" || name == "Medium" || name == "Hard")
                                   : (name == "Low" || name == "Medium" || name == "High");
            if (!known) {
                std::fprintf(stderr, "hush: unknown %s %s\n",
                             arg == "--difficulty" ? "difficulty" : "graphics level", v);
                return false;
            }
            (arg == "--difficulty" ? options.difficulty : options.graphics) = std::string(name);
        } else if (arg == "--script") {
            const char* v = value();
            if (!v) return false;
            options.script = v;
        } else if (arg == "--headless") {
            options.frontEnd.headless = true;
        } else if (arg == "--window") {
            options.frontEnd.window = true;
        } else if (arg == "--screenshot") {
            const char* v = value();
            if (!v) return false;
            options.screenshot = v;
        } else if (arg == "--help" || arg == "-h") {
            return false;
        } else {
            std::fprintf(stderr, "hush: unknown argument %s\n", argv[i]);
            return false;
        }
    }
    return true;
}

// A run that cannot go on: one line naming the cause on standard error, and the exception with its stack
// in hush.log only (when the data folder was usable enough to have one).
int Refuse(const std::exception& error, bool toLogFile) {
    if (toLogFile) {
        engine::Log::SetStandardErrorEnabled(false);
        engine::Log::Exception(error);
        engine::Log::SetStandardErrorEnabled(true);
    }
    std::fprintf(stderr, "hush: %s\n", error.what());
    return 1;
}

// The drawers that exist, in drawing order (the scene, then the 2D overlay on top), and the sound device.
void AddWindowParts(engine::FrontEnd& frontEnd) {
#ifdef HUSH_HAS_GL_RENDERER
    frontEnd.AddDrawer(std::make_shared<engine::GlRenderer>());
#endif
#ifdef HUSH_HAS_UI_OVERLAY
    frontEnd.AddDrawer(std::make_shared<engine::UiOverlay>());
#endif
#ifdef HUSH_HAS_AUDIO_OUTPUT
    if constexpr (std::is_default_constructible_v<engine::AudioOutput>) {
        auto output = std::make_shared<engine::AudioOutput>();
        frontEnd.SetAudio([output] { return output->Open(); }, [output] { output->Close(); });
    }
#endif
    (void)frontEnd;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseArgs(argc, argv, options)) {
        Usage();
        return 2;
    }
    if (options.frontEnd.headless && options.frontEnd.window) {
        std::fprintf(stderr, "hush: --headless and --window cannot both be given\n");
        Usage();
        return 2;
    }
    // Chosen before anything is read or written, so a window that cannot be had saves nothing.
    std::string frontEndError;
    const auto frontEndKind =
        engine::ChooseFrontEnd(options.frontEnd, engine::DisplayAvailable(), &frontEndError);
    if (!frontEndKind) {
        std::fprintf(stderr, "hush: %s\n", frontEndError.c_str());
        return 1;
    }
    const bool windowed = *frontEndKind == engine::FrontEndKind::Window;
    if (options.screenshot && !windowed) {
        std::fprintf(stderr, "hush: --screenshot needs a window, and this run is headless\n");
        return 1;
    }
    // Headless, today's defaults; in a window a person plays (no script) until the window closes.
    const std::optional<std::string> script = options.script ? options.script
                                              : windowed     ? std::nullopt
                                                             : std::optional<std::string>("Scripts/Demo");
    const int frames = options.frames.value_or(windowed ? -1 : 10400);
    std::shared_ptr<void>
        logFile;  // outlives the try block, so that the exception that ends a run reaches it
    try {
        const auto dataDir = engine::DataFolder::Resolve(options.dataDir);
        engine::DataFolder::Set(dataDir);
        auto fileSink = std::make_shared<engine::FileSink>((dataDir / "hush.log").string());
        if (!fileSink->IsOpen()) {
            throw engine::IOException("Cannot write in the data folder " + dataDir.string() + ": " +
                                      std::strerror(errno));
        }
        logFile = engine::Log::AddSink(fileSink);

        engine::Application app;
        engine::SceneManager scenes(app);
        engine::InputManager input(app);
        engine::Content::SetRoot(HUSH_CONTENT_DIR);
        CompositeRoot::RegisterGameContent();
        engine::Physics::ApplySettings(engine::PhysicsSettings{});  // the layer names scene files use
        input.Configure("Input/Default");
        // A broken content file or script refuses the start here, before the first scene loads and saves.
        CompositeRoot::GameRun run(app, scenes, input);
        // Without a script the demo's is checked in its place: the check covers the scenes too.
        const auto checkedSeed = run.Check(script.value_or("Scripts/Demo"));
        const auto scriptSeed = script ? checkedSeed : std::nullopt;
        // A scripted run is a replay: the script's seed makes it the same each time; --seed overrides it.
        if (options.seed) {
            engine::Random::InitState(*options.seed);
        } else if (scriptSeed) {
            engine::Random::InitState(*scriptSeed);
        }
        std::unique_ptr<engine::FrontEnd> frontEnd;
        if (windowed) {
            frontEnd = std::make_unique<engine::FrontEnd>(app, scenes, input);
            std::string error;
            if (!frontEnd->Open(engine::Window::Settings{}, engine::InputBridge::Settings{}, &error))
                throw engine::InvalidOperationException("No window: " + error);
            AddWindowParts(*frontEnd);
        }
        engine::Log::Info(engine::Format("Hush started (data folder {0})", dataDir.string()));
        // The Linux build acts as the phone build unless a run asks for another platform.
        PlatformSettings::SetRunOverride(options.platform);
        // What the menu's selectors would store; the settings read them when the project is built.
        if (options.difficulty)
            engine::Preferences::Instance().SetString(MainGame::GameSettings::DifficultyKey,
                                                      *options.difficulty);
        if (options.graphics)
            engine::Preferences::Instance().SetString(MainGame::GameSettings::GraphicsKey, *options.graphics);
        if (options.difficulty || options.graphics) engine::Preferences::Instance().Save();
        run.Boot();
        const auto platform = run.ProjectContainer().Resolve<PlatformSettings>()->GetCurrentPlatform();
        const auto difficulty = run.ProjectContainer().Resolve<MainGame::GameSettings>()->Difficulty();
        engine::Log::Info(engine::Format("Platform {0}, difficulty {1}", platform, difficulty));
        // The menu continues the saved run or starts a new game; the transfer carries the player to the demo
        // location, where a per-frame input script (content, the format the tests and replays use) plays.
        run.ContinueOrStart();
        if (frontEnd) {
            // The touch layout takes the mouse on the phone build; the desktop ones use it as a mouse.
            frontEnd->bridge()->SetMouseAsTouch(platform == Platforms::Mobile);
            if (script) input.Play(*engine::Content::LoadAsset<engine::InputScript>(*script));
            frontEnd->Run(frames, script.has_value());
        } else {
            run.Play(*script, frames);
        }
        run.Checkpoint();
        if (frontEnd && options.screenshot) {
            std::string error;
            if (!frontEnd->WriteScreenshot(*options.screenshot, &error)) throw engine::IOException(error);
        }
        engine::Log::Info(engine::Format("Hush stopped after {0} frames", app.GetClock().frameCount));
    } catch (const std::exception& error) {
        return Refuse(error, logFile != nullptr);
    }
    return 0;
}
