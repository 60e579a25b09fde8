#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace pelko::base {

// The system calls that read and write the topic file and what stands beside it (its start
// record, the versions kept aside, the writes cut short): every one goes through here, so that a
// test can make any of them fail, come back short or be interrupted, or stop the process where it
// stands, on a real file system, as a failing disk, a full quota or a kill would. Without a driver
// each is the system call itself, with the system's errno.
namespace FileCalls {

enum class Call {
    open,
    openat,
    read,
    pread,
    write,
    fsync,
    close,
    fstat,
    fstatat,
    stat,
    lstat,
    renameat,
    renameat2,
    linkat,
    unlinkat,
    fdopendir,
    readdir,
    fcntl,
    dup,
    flock,
};
const char *nameOf(Call call);

// What a driver makes of one call.
struct Answer {
    int error = 0;         // fail it with this errno (EINTR: interrupted before it did anything)
    bool cutShort = false; // read, pread, write: move at most half the bytes asked for (one at least)
    static Answer pass() { return {}; }
};

// A test's hand on the calls, asked before each one on whichever thread makes it. It may also
// end the process there (_exit), as a kill would.
class Driver {
public:
    virtual ~Driver() = default;
    // `path`: the name the call is about, when it has one (else null).
    virtual Answer before(Call call, const char *path) = 0;
};

// Puts `driver` in charge of every call from now on (null: the system's own). The driver must
// outlive its time in charge.
void setDriver(Driver *driver);

int open(const char *path, int flags, mode_t mode = 0);
int openat(int folder, const char *name, int flags, mode_t mode = 0);
ssize_t read(int fd, void *to, size_t size);
ssize_t pread(int fd, void *to, size_t size, off_t offset);
ssize_t write(int fd, const void *from, size_t size);
int fsync(int fd);
int close(int fd);
int fstat(int fd, struct stat *info);
int fstatat(int folder, const char *name, struct stat *info, int flags);
int stat(const char *path, struct stat *info);
int lstat(const char *path, struct stat *info);
int renameat(int fromFolder, const char *from, int toFolder, const char *to);
int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags);
int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags);
int unlinkat(int folder, const char *name, int flags);
int unlink(const char *path);
DIR *fdopendir(int fd);
// The next entry; null at the end, or on a failure (errno then set).
dirent *readdir(DIR *listing);
int fcntl(int fd, int command, int argument = 0);
int dup(int fd);
int flock(int fd, int operation);

// Gives the file `from` the name `to` when nothing stands there (0), else fails with EEXIST. On a
// file system that cannot rename without replacing (NFS, SMB, most FUSE mounts), through a hard
// link and the removal of the old name; where hard links are refused too, a rename made only
// after the name was seen free.
int moveNoReplace(int fromFolder, const char *from, int toFolder, const char *to);

// Writes all of `size` bytes, again after a short write or an interruption; false with errno set
// when the system refused (a write that made no progress without a reason reports ENOSPC, as the
// system does at the next call).
bool writeAll(int fd, const char *from, size_t size);
// Reads exactly `size` bytes at `offset`, again after a short read or an interruption; the count
// read (less only at the file's end), or -1 with errno set.
ssize_t preadAll(int fd, char *to, size_t size, off_t offset);

} // namespace FileCalls
} // namespace pelko::base
