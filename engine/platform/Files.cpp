#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "engine/core/Exception.h"

namespace engine {
namespace {

std::mutex g_hookMutex;
std::function<bool(std::string_view)> g_failureHook;

// True when the test hook wants `step` to fail; the step then fails with EIO as a real device error would.
bool InjectedFailure(std::string_view step) {
    std::function<bool(std::string_view)> hook;
    {
        std::lock_guard lock(g_hookMutex);
        hook = g_failureHook;
    }
    if (hook && hook(step)) {
        errno = EIO;
        return true;
    }
    return false;
}

std::string Reason(int error) {
    return std::strerror(error);
}

[[noreturn]] void ThrowIO(const std::string& what, const std::filesystem::path& path, int error) {
    throw IOException(what + " " + path.string() + ": " + Reason(error));
}

// Closes the descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int Get() const { return _fd; }
    [[nodiscard]] bool Valid() const { return _fd >= 0; }
    // Returns the error of close(), or 0; on some file systems a deferred write error only shows here.
    int Close() {
        if (_fd < 0) return 0;
        const int result = ::close(_fd);
        _fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int _fd;
};

bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    auto name = path.filename().string();
    name += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    return path.parent_path() / name;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    auto folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::vector<std::uint8_t> Files::ReadAllBytes(const std::filesystem::path& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid()) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            throw FileNotFoundException("Could not find file " + path.string());
        }
        ThrowIO("Cannot open", path, error);
    }
    std::vector<std::uint8_t> bytes;
    struct stat info {};
    if (::fstat(file.Get(), &info) == 0 && info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            ThrowIO("Cannot read", path, errno);
        }
        if (count == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
    return bytes;
}

std::string Files::ReadAllText(const std::filesystem::path& path) {
    const auto bytes = ReadAllBytes(path);
    std::size_t start = 0;
    // Text is written without a byte order mark; one left by another editor is not part of the text.
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) start = 3;
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
}

void Files::WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const auto temporary = TemporaryPathFor(path);
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.Valid()) ThrowIO("Cannot create a temporary file for", path, errno);

    // From here on every failure removes the temporary, so the folder holds the old file and nothing else.
    auto fail = [&](const char* what, int error) {
        file.Close();
        ::unlink(temporary.c_str());
        ThrowIO(what, path, error);
    };

    // A simulated write failure happens half way, leaving a torn temporary as a full disk would.
    if (InjectedFailure("write")) {
        const int error = errno;
        if (!WriteFully(file.Get(), bytes.data(), bytes.size() / 2)) fail("Cannot write", errno);
        fail("Cannot write", error);
    }
    if (!WriteFully(file.Get(), bytes.data(), bytes.size())) fail("Cannot write", errno);
    if (InjectedFailure("flush") || ::fsync(file.Get()) != 0) fail("Cannot flush", errno);
    if (const int error = file.Close(); error != 0) fail("Cannot write", error);
    if (InjectedFailure("rename") || ::rename(temporary.c_str(), path.c_str()) != 0)
        fail("Cannot replace", errno);

    // The rename is durable only once the folder's entry is on disk. File systems that cannot sync a folder
    // (EINVAL) give no stronger promise, so that is not an error.
    Descriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Valid() && ::fsync(folder.Get()) != 0 && errno != EINVAL && errno != EROFS) {
        ThrowIO("Cannot flush the folder of", path, errno);
    }
}

void Files::WriteAllBytesAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    WriteAllBytesAtomic(path, std::span<const std::uint8_t>(bytes.data(), bytes.size()));
}

void Files::WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text) {
    WriteAllBytesAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool Files::Delete(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    ThrowIO("Cannot delete", path, errno);
}

void Files::SetFailureInjection(std::function<bool(std::string_view step)> hook) {
    std::lock_guard lock(g_hookMutex);
    g_failureHook = std::move(hook);
}

}  // namespace engine
