/*
 * Reads and replaces whole files, reporting a failed read as an empty optional and a failed write
 * as an exception. A replacement is written to a draft beside the target and then renamed over it,
 * so the path itself never shows half the bytes.
 */
#include "engine/core/Files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

inline namespace engine {
namespace {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // EINTR means that a signal came before any byte was taken, so the loop tries again.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) return std::nullopt;
    std::string bytes;
    // The room for the whole file is made at once, rather than grown and copied again as it is read.
    if (struct stat status{}; fstat(fileno(file.get()), &status) == 0 && status.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    char block[1 << 14];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    // fread gives 0 both at the end and on an error; without this test a partial read would pass
    // for the whole file.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const std::string draft = path.string() + ".draft";
    // A draft left by a crash may have other permissions.
    unlink(draft.c_str());
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    // The bytes are synced before the rename, so the new name can't reach the disk ahead of them.
    const bool replaced =
        file >= 0 && WriteAll(file, bytes) && fsync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
    // Kept at once, since close and unlink may overwrite errno.
    const int error = errno;
    if (file >= 0) close(file);
    if (replaced) return;
    unlink(draft.c_str());
    throw std::system_error(error, std::generic_category(), "Can't write " + path.string());
}

} // namespace engine
