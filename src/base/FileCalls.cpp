/*
 * Wraps the POSIX file calls so that an installed driver can make each of them fail or move fewer
 * bytes; without a driver they go straight to the system. Each wrapper asks the driver first,
 * through ask(), then either sets the driver's errno and returns the call's failure value or makes
 * the real call. The helpers at the end (moveNoReplace, writeAll, preadAll) are built on these
 * wrappers, so their retries and fallbacks can be driven too. The driver pointer is the only
 * shared state.
 */
#include "base/FileCalls.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pelko::base::FileCalls {

namespace {

std::atomic<Driver *> g_driver{nullptr};

// What the driver says of the call; nothing to do when there is none.
Answer ask(Call call, const char *path = nullptr)
{
    // The acquire load pairs with the release store in setDriver(), so a thread that sees the
    // pointer also sees the driver as it was set up before.
    Driver *driver = g_driver.load(std::memory_order_acquire);
    return driver ? driver->before(call, path) : Answer::pass();
}

// The size a call moves: half of it when cut short, one byte at least.
size_t sized(const Answer &answer, size_t size)
{
    // A size of 5 becomes 2, while 1 stays 1: a cut to 0 would look like the end of the file to a
    // reader.
    return answer.cutShort && size > 1 ? size / 2 : size;
}

// Fails the call as the driver asked: -1 with its errno.
template <typename T>
T refused(const Answer &answer, T failure)
{
    // Callers read errno as after a real failure, so nothing that could change it may come between
    // this line and the return.
    errno = answer.error;
    return failure;
}

} // namespace

const char *nameOf(Call call)
{
    switch (call) {
    case Call::open: return "open";
    case Call::openat: return "openat";
    case Call::read: return "read";
    case Call::pread: return "pread";
    case Call::write: return "write";
    case Call::fsync: return "fsync";
    case Call::close: return "close";
    case Call::fstat: return "fstat";
    case Call::fstatat: return "fstatat";
    case Call::stat: return "stat";
    case Call::lstat: return "lstat";
    case Call::renameat: return "renameat";
    case Call::renameat2: return "renameat2";
    case Call::linkat: return "linkat";
    case Call::unlinkat: return "unlinkat";
    case Call::fdopendir: return "fdopendir";
    case Call::readdir: return "readdir";
    case Call::fcntl: return "fcntl";
    case Call::dup: return "dup";
    case Call::flock: return "flock";
    }
    // Reached only for a value that none of the cases names. Without a default case, compilers
    // that check switches can point out a missing enumerator.
    return "?";
}

// Only the pointer is kept and nothing here deletes it: the driver must outlive every call that
// may still be using it. Null brings back the plain system calls.
void setDriver(Driver *driver)
{
    g_driver.store(driver, std::memory_order_release);
}

int open(const char *path, int flags, mode_t mode)
{
    const Answer answer = ask(Call::open, path);
    return answer.error ? refused(answer, -1) : ::open(path, flags, mode);
}

int openat(int folder, const char *name, int flags, mode_t mode)
{
    const Answer answer = ask(Call::openat, name);
    return answer.error ? refused(answer, -1) : ::openat(folder, name, flags, mode);
}

ssize_t read(int fd, void *to, size_t size)
{
    const Answer answer = ask(Call::read);
    return answer.error ? refused(answer, ssize_t(-1)) : ::read(fd, to, sized(answer, size));
}

ssize_t pread(int fd, void *to, size_t size, off_t offset)
{
    const Answer answer = ask(Call::pread);
    return answer.error ? refused(answer, ssize_t(-1)) : ::pread(fd, to, sized(answer, size), offset);
}

// May write less than asked, by the driver's choice or the system's; writeAll() is the form that
// goes on until the end.
ssize_t write(int fd, const void *from, size_t size)
{
    const Answer answer = ask(Call::write);
    return answer.error ? refused(answer, ssize_t(-1)) : ::write(fd, from, sized(answer, size));
}

int fsync(int fd)
{
    const Answer answer = ask(Call::fsync);
    return answer.error ? refused(answer, -1) : ::fsync(fd);
}

int close(int fd)
{
    // A close that fails still frees the descriptor (Linux): the one refused here is closed too,
    // so that a test of failures leaks nothing.
    const Answer answer = ask(Call::close);
    const int closed = ::close(fd);
    // The refusal comes after the real close, so the errno left to the caller is the driver's and
    // not the one from ::close.
    return answer.error ? refused(answer, -1) : closed;
}

int fstat(int fd, struct stat *info)
{
    const Answer answer = ask(Call::fstat);
    return answer.error ? refused(answer, -1) : ::fstat(fd, info);
}

int fstatat(int folder, const char *name, struct stat *info, int flags)
{
    const Answer answer = ask(Call::fstatat, name);
    return answer.error ? refused(answer, -1) : ::fstatat(folder, name, info, flags);
}

int stat(const char *path, struct stat *info)
{
    const Answer answer = ask(Call::stat, path);
    return answer.error ? refused(answer, -1) : ::stat(path, info);
}

int lstat(const char *path, struct stat *info)
{
    const Answer answer = ask(Call::lstat, path);
    return answer.error ? refused(answer, -1) : ::lstat(path, info);
}

// Of the two names, the driver is given the destination; renameat2() and linkat() do the same.
int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    const Answer answer = ask(Call::renameat, to);
    return answer.error ? refused(answer, -1) : ::renameat(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    const Answer answer = ask(Call::renameat2, to);
    return answer.error ? refused(answer, -1) : ::renameat2(fromFolder, from, toFolder, to, flags);
}

int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    const Answer answer = ask(Call::linkat, to);
    return answer.error ? refused(answer, -1) : ::linkat(fromFolder, from, toFolder, to, flags);
}

int unlinkat(int folder, const char *name, int flags)
{
    const Answer answer = ask(Call::unlinkat, name);
    return answer.error ? refused(answer, -1) : ::unlinkat(folder, name, flags);
}

int unlink(const char *path)
{
    // Goes through unlinkat(), so the driver sees Call::unlinkat here. AT_FDCWD makes a relative
    // path start at the current folder, as with plain unlink, and flags of 0 refuse folders.
    return unlinkat(AT_FDCWD, path, 0);
}

DIR *fdopendir(int fd)
{
    const Answer answer = ask(Call::fdopendir);
    // A refusal leaves `fd` open and still the caller's, as a real failure does; after a success
    // the listing owns it and closedir() closes it.
    return answer.error ? refused(answer, static_cast<DIR *>(nullptr)) : ::fdopendir(fd);
}

dirent *readdir(DIR *listing)
{
    const Answer answer = ask(Call::readdir);
    if (answer.error)
        return refused(answer, static_cast<dirent *>(nullptr));
    // readdir returns null both at the end and on failure, and leaves errno alone at the end.
    // Clearing it first lets the caller tell them apart: null with errno 0 is the end.
    errno = 0;
    return ::readdir(listing);
}

// The argument is an int, so commands that take a pointer, such as F_SETLK, do not fit this
// wrapper.
int fcntl(int fd, int command, int argument)
{
    const Answer answer = ask(Call::fcntl);
    return answer.error ? refused(answer, -1) : ::fcntl(fd, command, argument);
}

int dup(int fd)
{
    const Answer answer = ask(Call::dup);
    return answer.error ? refused(answer, -1) : ::dup(fd);
}

int flock(int fd, int operation)
{
    const Answer answer = ask(Call::flock);
    return answer.error ? refused(answer, -1) : ::flock(fd, operation);
}

// Moves an entry without replacing one already at `to`, trying in turn a rename with
// RENAME_NOREPLACE, a hard link followed by removing the old name, and a look at the target
// followed by a plain rename. Returns 0, or -1 with errno, which is EEXIST when the target is
// taken.
int moveNoReplace(int fromFolder, const char *from, int toFolder, const char *to)
{
    if (renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0)
        return 0;
    // These three errors can mean that the kernel or the file system lacks the flag, so another
    // way is tried. Others, EEXIST among them, are the final answer.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return -1;
    // linkat never replaces an existing name, so it keeps the same rule as the flag.
    if (linkat(fromFolder, from, toFolder, to, 0) == 0) {
        unlinkat(fromFolder, from, 0);
        return 0;
    }
    if (errno == EEXIST)
        return -1;
    struct stat there {};
    // Reached when no link could be made, as for a folder or on a file system without hard links.
    // AT_SYMLINK_NOFOLLOW makes even a dangling link count as a taken name.
    if (FileCalls::fstatat(toFolder, to, &there, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return renameat(fromFolder, from, toFolder, to);
}

bool writeAll(int fd, const char *from, size_t size)
{
    // A short write is not an error: the loop goes on with the rest. If the driver cuts every call
    // short, 10 bytes go out as 5, 2, 1, 1 and 1. A size of 0 succeeds without any call.
    while (size > 0) {
        const ssize_t put = write(fd, from, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return false;
        if (put == 0) {
            // A write that returns 0 sets no errno, so one is given here; trying again could loop
            // forever.
            errno = ENOSPC;
            return false;
        }
        from += put;
        size -= size_t(put);
    }
    return true;
}

ssize_t preadAll(int fd, char *to, size_t size, off_t offset)
{
    size_t done = 0;
    while (done < size) {
        // The offset moves along with `done`, and the descriptor's own position is neither used
        // nor changed.
        const ssize_t got = pread(fd, to + done, size - done, off_t(offset + off_t(done)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        // The end of the file is not an error: the result is then smaller than `size`, and callers
        // must compare the two. After -1, the start of `to` may already have been overwritten.
        if (got == 0)
            break;
        done += size_t(got);
    }
    return ssize_t(done);
}

} // namespace pelko::base::FileCalls
