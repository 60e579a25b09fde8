// Linked into every program of the thread sanitizer's build (tools/tsan.sh) alone.
//
// QProcess starts a program the way vfork() does: Qt's library calls clone() with CLONE_VM, and
// the child runs in the parent's memory until it executes the program. The sanitizer's own
// clone() treats every child as a forked copy: in the child it forgets the parent's threads and
// locks and marks the process as forked after threads started, and with CLONE_VM that is the
// parent's memory it writes. Each program started left the parent's test with locks the
// sanitizer no longer knew (every access under them taken for a race) and, at its next thread,
// dying with "starting new threads after multi-threaded fork is not supported". A child sharing
// the parent's memory is handed to the C library's clone() itself, as the sanitizer handles
// vfork(); any other clone() still goes through the sanitizer.

#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

extern "C" __attribute__((visibility("default"))) int clone(int (*fn)(void *), void *stack, int flags, void *arg, ...)
{
    using Clone = int (*)(int (*)(void *), void *, int, void *, ...);
    // The arguments clone() reads after these, as the sanitizer's clone() passes them on.
    va_list rest;
    va_start(rest, arg);
    auto *parentTid = va_arg(rest, pid_t *);
    void *tls = va_arg(rest, void *);
    auto *childTid = va_arg(rest, pid_t *);
    va_end(rest);
    static const auto library = reinterpret_cast<Clone>(dlsym(dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD), "clone"));
    static const auto sanitizer = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    return ((flags & CLONE_VM) != 0 ? library : sanitizer)(fn, stack, flags, arg, parentTid, tls, childTid);
}
