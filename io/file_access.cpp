#include "io/file_access.h"

#include "core/errors.h"
#include "io/io_error_codes.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <fcntl.h>
#include <functional>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace lambrika {

FileError::FileError(int code, int systemError, std::string file)
    : InOutError(code), m_systemError(systemError), m_file(std::move(file))
{
}

std::string SystemErrorText(int err)
{
    // The C locale's words, as the program's other English messages, not the
    // user's locale that Qt may have set.
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    return c ? ::strerror_l(err, c) : "error " + std::to_string(err);
}

namespace {

// Thrown without the file's name; the public functions add the name as given.
[[noreturn]] void Fail(int err) { throw FileError(InOutCodeFromErrno(err), err, {}); }

// Runs `step` and has a FileError it throws name `path`.
template <typename Step>
auto Naming(const std::string& path, Step step)
{
    try {
        return step();
    } catch (const FileError& e) {
        throw FileError(e.code(), e.systemError(), path);
    }
}

bool FolderExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A name that leads nowhere is a missing file (code 2) when its folder
// exists, and an invalid name (code 3) when a folder on its way is missing.
[[noreturn]] void FailToFind(int err, const std::string& path)
{
    if (err == ENOENT) {
        const std::string::size_type slash = path.find_last_of('/');
        const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
        if (!FolderExists(folder))
            throw FileError(3, err, {});
    }
    Fail(err);
}

// "Файл больше 1 МиБ", in the largest binary unit that divides the bound.
std::string TooLargeText(std::size_t mostBytes)
{
    const char* units[] = {"байт", "КиБ", "МиБ", "ГиБ"};
    std::size_t unit = 0;
    std::size_t amount = mostBytes;
    while (unit + 1 < std::size(units) && amount >= 1024 && amount % 1024 == 0) {
        amount /= 1024;
        ++unit;
    }
    return "Файл больше " + std::to_string(amount) + " " + units[unit] + " — это не файл параметров";
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now and reports a failure of the close itself.
    int Close()
    {
        const int r = ::close(m_fd);
        m_fd = -1;
        return r;
    }

private:
    int m_fd;
};

}  // namespace

bool FileExists(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

FileTooLarge::FileTooLarge(std::size_t mostBytes) : UserError(TooLargeText(mostBytes)) {}

namespace {

std::string ReadRegularFile(const std::string& path, std::size_t mostBytes)
{
    // Not blocking, so that opening a pipe without a writer returns; the
    // flag does nothing to a regular file.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        FailToFind(errno, path);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        Fail(errno);
    if (S_ISDIR(st.st_mode))
        Fail(EISDIR);
    if (!S_ISREG(st.st_mode))
        Fail(EACCES);
    if (static_cast<std::uintmax_t>(st.st_size) > mostBytes)
        throw FileTooLarge(mostBytes);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        // One byte beyond the bound tells a file that is too long.
        const std::size_t wanted = std::min(sizeof buffer, mostBytes + 1 - bytes.size());
        const ssize_t n = ::read(fd.get(), buffer, wanted);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno);
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > mostBytes)
            throw FileTooLarge(mostBytes);
    }
    return bytes;
}

}  // namespace

std::string ReadWholeFile(const std::string& path, std::size_t mostBytes)
{
    return Naming(path, [&] { return ReadRegularFile(path, mostBytes); });
}

namespace {

void WriteAll(int fd, std::string_view bytes, const std::function<void(int)>& fail)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

// Not blocking while opening, so that a pipe without a reader fails with
// ENXIO instead of waiting; blocking again for the writes, which a pipe's
// reader may take slowly.
void WriteInPlace(const std::string& path, std::string_view bytes)
{
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        Fail(errno);
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        Fail(errno);
    WriteAll(fd.get(), bytes, [](int err) { Fail(err); });
    if (fd.Close() != 0)
        Fail(errno);
}

// The file a save replaces: the path with its symbolic links followed, also
// to a name that does not exist yet, so that the link itself stays.
std::string LinkedFile(std::string path)
{
    constexpr int kMostLinks = 40;  // as the kernel follows before ELOOP
    for (int followed = 0; followed <= kMostLinks; ++followed) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n < 0)
            Fail(errno);
        if (static_cast<std::size_t>(n) == sizeof target)
            Fail(ENAMETOOLONG);
        const std::string_view linked(target, static_cast<std::size_t>(n));
        const std::string::size_type slash = path.find_last_of('/');
        if ((!linked.empty() && linked.front() == '/') || slash == std::string::npos)
            path = linked;
        else
            path = path.substr(0, slash + 1) + std::string(linked);
    }
    Fail(ELOOP);
}

// A device or a pipe: there is no file to put in its place.
bool WrittenInPlace(const std::string& path)
{
    // stat() follows the kernel's own links too (/dev/stdout to a pipe),
    // which reading the links one by one could not.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

// The files written beside their targets and not yet renamed into place;
// what is still held when it goes is removed.
class TemporaryFiles {
public:
    TemporaryFiles() = default;
    TemporaryFiles(const TemporaryFiles&) = delete;
    TemporaryFiles& operator=(const TemporaryFiles&) = delete;
    ~TemporaryFiles()
    {
        for (const Written& w : m_written)
            if (!w.temp.empty())
                ::unlink(w.temp.c_str());
    }

    // Writes the bytes to a new file beside the file `path` leads to.
    void Write(const std::string& path, std::string_view bytes)
    {
        const std::string target = LinkedFile(path);
        struct stat st {};
        mode_t mode = 0;
        if (::stat(target.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode))
                Fail(EISDIR);
            if (::access(target.c_str(), W_OK) != 0)
                Fail(errno);
            mode = st.st_mode & 0777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }

        std::string temp = target + ".XXXXXX";
        Descriptor fd(::mkstemp(temp.data()));
        if (fd.get() < 0)
            FailToFind(errno, target);
        m_written.push_back({path, target, temp});
        // Not every file system keeps permissions (FAT on a memory stick
        // refuses them); the bytes matter more.
        ::fchmod(fd.get(), mode);
        WriteAll(fd.get(), bytes, [](int err) { Fail(err); });
        if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != EROFS)
            Fail(errno);
        if (fd.Close() != 0)
            Fail(errno);
    }

    // Puts every file in place, in the order written.
    void RenameAll()
    {
        for (Written& w : m_written) {
            Naming(w.path, [&] {
                if (::rename(w.temp.c_str(), w.target.c_str()) != 0)
                    Fail(errno);
            });
            w.temp.clear();
        }
    }

private:
    struct Written {
        std::string path;  // as given
        std::string target;
        std::string temp;  // empty once renamed
    };
    std::vector<Written> m_written;
};

std::optional<FileIdentity> IdentityOf(const struct stat& st, std::string name)
{
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), std::move(name),
                        S_ISCHR(st.st_mode)};
}

}  // namespace

void WriteFilesTogether(const std::vector<FileBytes>& files)
{
    TemporaryFiles temporaries;
    std::vector<const FileBytes*> inPlace;
    for (const FileBytes& f : files) {
        if (WrittenInPlace(f.Path))
            inPlace.push_back(&f);
        else
            Naming(f.Path, [&] { temporaries.Write(f.Path, f.Bytes); });
    }
    for (const FileBytes* f : inPlace)
        Naming(f->Path, [&] { WriteInPlace(f->Path, f->Bytes); });
    temporaries.RenameAll();
}

void ReplaceFileContents(const std::string& path, std::string_view bytes) { WriteFilesTogether({{path, bytes}}); }

std::optional<FileIdentity> SaveTarget(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return IdentityOf(st, {});
    std::string target;
    try {
        target = LinkedFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
    const std::string::size_type slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    return IdentityOf(st, slash == std::string::npos ? target : target.substr(slash + 1));
}

std::optional<FileIdentity> OpenFileIdentity(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    return IdentityOf(st, {});
}

}  // namespace lambrika
