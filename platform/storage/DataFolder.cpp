/*
 * Works out where files live and keeps a second process out of the same folder. A folder given to
 * Use overrides the XDG ones for saves and settings alike; Resolve builds on whichever applies at
 * the time of the call. Use belongs before Lock, which claims the current folder and does nothing
 * once it holds a lock.
 */
#include "platform/storage/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/storage/DiskWriter.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* FolderName = "tarnowvale";

fs::path chosenFolder;
bool isLocked = false;

fs::path XdgFolder(const char* variable, const char* defaultUnderHome) {
    // The XDG rules ignore a relative path.
    if (const char* base = std::getenv(variable); base && base[0] == '/') return fs::path(base) / FolderName;
    const char* home = std::getenv("HOME");
    return fs::absolute(home && home[0] ? home : ".") / defaultUnderHome / FolderName;
}

} // namespace

void DataFolder::Use(const fs::path& folder) {
    // The writer thread resolves the names of its files too.
    DiskWriter::Drain();
    // Made absolute now, so that a later change of working directory doesn't move it.
    chosenFolder = fs::absolute(folder);
}

fs::path DataFolder::Path() {
    return chosenFolder.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : chosenFolder;
}

fs::path DataFolder::SettingsPath() {
    return (chosenFolder.empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") : chosenFolder) / "settings.json";
}

std::optional<fs::path> DataFolder::Resolve(std::string_view name) {
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    // Normalizing leaves ".." only at the front, so the first part tells enough: "/a/../b.json"
    // becomes "b.json", while "a/../../b" becomes "../b" and is refused.
    const fs::path inside = fs::path(name).relative_path().lexically_normal();
    if (inside.empty() || inside == "." || *inside.begin() == "..") return std::nullopt;
    return Path() / inside;
}

void DataFolder::Lock() {
    if (isLocked) return;
    std::error_code ignored;
    fs::create_directories(Path(), ignored);
    // The file stays open: the system drops the lock when the process ends, however it ends.
    const int file = open((Path() / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // If the open failed, flock is not called and errno still tells why.
    isLocked = file >= 0 && flock(file, LOCK_EX | LOCK_NB) == 0;
    if (isLocked) return;

    // Read before close, which may overwrite it.
    const int error = errno;
    if (file >= 0) close(file);
    if (error == EWOULDBLOCK) {
        throw std::runtime_error(
            fmt::format("Tarnowvale is already running with the data folder {}. Close it first, "
                        "or choose another folder with --data.",
                        Path().string()));
    }
    Log::Warning("Can't lock the data folder {} ({}): progress may not be saved", Path().string(),
                 std::strerror(error));
}

} // namespace platform
