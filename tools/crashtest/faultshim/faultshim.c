// The crash test's disk faults, preloaded into the client (LD_PRELOAD) and into nothing else:
// while the control file says "full", writes and growth of files under the fault's roots fail
// with ENOSPC; while it says "readonly", opening them for writing, making, renaming, linking or
// removing anything there, and writes to what is already open, fail with EROFS. The machine runs
// as root, where neither a full disk nor a read-only folder can be staged for real.
//
//   VESPERHOLM_FAULT_CONTROL  the control file: "none", "full" or "readonly" (missing: none)
//   VESPERHOLM_FAULT_ROOTS    folders under fault, separated by ':'
//   VESPERHOLM_FAULT_SPARE    folders under them left alone, separated by ':'
//
// Plain C with raw system calls for its own reads, so that it works in front of the sanitizers'
// runtimes as well (they intercept the same functions and forward to the next definition).

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

enum mode { mode_none, mode_full, mode_readonly };

#define MAX_FOLDERS 8

static char roots[MAX_FOLDERS][PATH_MAX];
static char spared[MAX_FOLDERS][PATH_MAX];
static int rootCount, sparedCount;
static char control[PATH_MAX];
static atomic_int configured; // 0 not yet, 1 done, 2 being done

// The control file is read again only when it was replaced or changed (the harness replaces it
// by a rename), so a call costs one stat while nothing changes.
static atomic_llong seenInode = -1, seenNanos = -1;
static atomic_int current = mode_none;

static int splitFolders(const char* list, char folders[][PATH_MAX]) {
    int count = 0;
    while (list && *list && count < MAX_FOLDERS) {
        const char* end = strchr(list, ':');
        size_t length = end ? (size_t)(end - list) : strlen(list);
        while (length > 1 && list[length - 1] == '/')
            --length;
        if (length > 0 && length < PATH_MAX) {
            memcpy(folders[count], list, length);
            folders[count][length] = 0;
            ++count;
        }
        list = end ? end + 1 : NULL;
    }
    return count;
}

static void configure(void) {
    int expected = 0;
    if (atomic_load(&configured) == 1) return;
    if (!atomic_compare_exchange_strong(&configured, &expected, 2)) {
        while (atomic_load(&configured) != 1) {
        }
        return;
    }
    const char* file = getenv("VESPERHOLM_FAULT_CONTROL");
    if (file && strlen(file) < PATH_MAX) strcpy(control, file);
    rootCount = splitFolders(getenv("VESPERHOLM_FAULT_ROOTS"), roots);
    sparedCount = splitFolders(getenv("VESPERHOLM_FAULT_SPARE"), spared);
    atomic_store(&configured, 1);
}

static enum mode mode(void) {
    configure();
    if (!control[0] || !rootCount) return mode_none;
    struct stat st;
    if (syscall(SYS_newfstatat, AT_FDCWD, control, &st, 0) != 0) {
        atomic_store(&current, mode_none);
        atomic_store(&seenInode, -1);
        return mode_none;
    }
    long long nanos = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    if (atomic_load(&seenInode) == (long long)st.st_ino && atomic_load(&seenNanos) == nanos)
        return (enum mode)atomic_load(&current);
    char text[32] = {0};
    int fd = (int)syscall(SYS_openat, AT_FDCWD, control, O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        long n = syscall(SYS_read, fd, text, sizeof text - 1);
        syscall(SYS_close, fd);
        if (n < 0) text[0] = 0;
    }
    enum mode m = strncmp(text, "full", 4) == 0       ? mode_full
                  : strncmp(text, "readonly", 8) == 0 ? mode_readonly
                                                      : mode_none;
    atomic_store(&current, m);
    atomic_store(&seenInode, (long long)st.st_ino);
    atomic_store(&seenNanos, nanos);
    return m;
}

static int within(const char* path, const char* folder) {
    size_t n = strlen(folder);
    return strncmp(path, folder, n) == 0 && (path[n] == 0 || path[n] == '/');
}

static int underFault(const char* path) {
    for (int i = 0; i < sparedCount; ++i)
        if (within(path, spared[i])) return 0;
    for (int i = 0; i < rootCount; ++i)
        if (within(path, roots[i])) return 1;
    return 0;
}

// The folder a descriptor stands for, as the kernel names it.
static int nameOf(int fd, char* out) {
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    long n = syscall(SYS_readlinkat, AT_FDCWD, link, out, PATH_MAX - 1);
    if (n <= 0) return 0;
    out[n] = 0;
    return 1;
}

// A path as the kernel would resolve its folder part: relative ones against the folder given
// (or the working folder); "." and ".." in it are not resolved, as no caller of the game
// writes them.
static int absolute(int dirfd, const char* path, char* out) {
    if (!path) return 0;
    if (path[0] == '/') {
        if (strlen(path) >= PATH_MAX) return 0;
        strcpy(out, path);
    } else {
        char base[PATH_MAX];
        if (dirfd == AT_FDCWD) {
            if (syscall(SYS_getcwd, base, sizeof base) <= 0) return 0;
        } else if (!nameOf(dirfd, base)) {
            return 0;
        }
        if (strlen(base) + 1 + strlen(path) >= PATH_MAX) return 0;
        strcpy(out, base);
        strcat(out, "/");
        strcat(out, path);
    }
    // "//" as one slash, so that a doubled slash does not slip past the roots.
    char* w = out;
    for (const char* r = out; *r; ++r)
        if (!(r[0] == '/' && r[1] == '/')) *w++ = *r;
    *w = 0;
    return 1;
}

static int pathUnderFault(int dirfd, const char* path) {
    char full[PATH_MAX];
    return absolute(dirfd, path, full) && underFault(full);
}

static int fdUnderFault(int fd) {
    char name[PATH_MAX];
    return nameOf(fd, name) && underFault(name);
}

static int failWith(int error) {
    errno = error;
    return -1;
}

// The definition the call would have reached without the shim: the C library's, or a
// sanitizer's in front of it.
#define REAL(name)                                                                                 \
    static __typeof__(&name) real_##name;                                                          \
    if (!real_##name) real_##name = (__typeof__(&name))dlsym(RTLD_NEXT, #name)

int __open_2(const char* path, int flags);
int __open64_2(const char* path, int flags);
int __openat_2(int dirfd, const char* path, int flags);
int __openat64_2(int dirfd, const char* path, int flags);

// --- writes and growth ---

// The error a write to the descriptor meets now, or 0.
static int writeFault(int fd, size_t amount) {
    enum mode m = mode();
    if (m == mode_none || amount == 0 || !fdUnderFault(fd)) return 0;
    return m == mode_full ? ENOSPC : EROFS;
}

ssize_t write(int fd, const void* data, size_t amount) {
    REAL(write);
    int error = writeFault(fd, amount);
    if (error) return failWith(error);
    return real_write(fd, data, amount);
}

ssize_t pwrite(int fd, const void* data, size_t amount, off_t offset) {
    REAL(pwrite);
    int error = writeFault(fd, amount);
    if (error) return failWith(error);
    return real_pwrite(fd, data, amount, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t amount, off_t offset) {
    REAL(pwrite64);
    int error = writeFault(fd, amount);
    if (error) return failWith(error);
    return real_pwrite64(fd, data, amount, offset);
}

static size_t total(const struct iovec* parts, int count) {
    size_t sum = 0;
    for (int i = 0; i < count; ++i)
        sum += parts[i].iov_len;
    return sum;
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    REAL(writev);
    int error = writeFault(fd, total(parts, count));
    if (error) return failWith(error);
    return real_writev(fd, parts, count);
}

ssize_t pwritev(int fd, const struct iovec* parts, int count, off_t offset) {
    REAL(pwritev);
    int error = writeFault(fd, total(parts, count));
    if (error) return failWith(error);
    return real_pwritev(fd, parts, count, offset);
}

ssize_t pwritev64(int fd, const struct iovec* parts, int count, off_t offset) {
    REAL(pwritev64);
    int error = writeFault(fd, total(parts, count));
    if (error) return failWith(error);
    return real_pwritev64(fd, parts, count, offset);
}

// A full disk still lets a file shrink; only growing it needs space.
static int sizeFault(int fd, off_t length) {
    enum mode m = mode();
    if (m == mode_none || !fdUnderFault(fd)) return 0;
    if (m == mode_readonly) return EROFS;
    struct stat st;
    if (syscall(SYS_fstat, fd, &st) == 0 && length <= st.st_size) return 0;
    return ENOSPC;
}

int ftruncate(int fd, off_t length) {
    REAL(ftruncate);
    int error = sizeFault(fd, length);
    if (error) return failWith(error);
    return real_ftruncate(fd, length);
}

int ftruncate64(int fd, off_t length) {
    REAL(ftruncate64);
    int error = sizeFault(fd, length);
    if (error) return failWith(error);
    return real_ftruncate64(fd, length);
}

int fallocate(int fd, int how, off_t offset, off_t length) {
    REAL(fallocate);
    int error = sizeFault(fd, offset + length);
    if (error) return failWith(error);
    return real_fallocate(fd, how, offset, length);
}

int fallocate64(int fd, int how, off_t offset, off_t length) {
    REAL(fallocate64);
    int error = sizeFault(fd, offset + length);
    if (error) return failWith(error);
    return real_fallocate64(fd, how, offset, length);
}

// posix_fallocate answers the error rather than setting errno.
int posix_fallocate(int fd, off_t offset, off_t length) {
    REAL(posix_fallocate);
    int error = sizeFault(fd, offset + length);
    if (error) return error;
    return real_posix_fallocate(fd, offset, length);
}

int posix_fallocate64(int fd, off_t offset, off_t length) {
    REAL(posix_fallocate64);
    int error = sizeFault(fd, offset + length);
    if (error) return error;
    return real_posix_fallocate64(fd, offset, length);
}

static int truncateFault(const char* path, off_t length) {
    enum mode m = mode();
    if (m == mode_none || !pathUnderFault(AT_FDCWD, path)) return 0;
    if (m == mode_readonly) return EROFS;
    struct stat st;
    if (syscall(SYS_newfstatat, AT_FDCWD, path, &st, 0) == 0 && length <= st.st_size) return 0;
    return ENOSPC;
}

int truncate(const char* path, off_t length) {
    REAL(truncate);
    int error = truncateFault(path, length);
    if (error) return failWith(error);
    return real_truncate(path, length);
}

int truncate64(const char* path, off_t length) {
    REAL(truncate64);
    int error = truncateFault(path, length);
    if (error) return failWith(error);
    return real_truncate64(path, length);
}

// --- opening, making, renaming, removing ---

// A read-only disk opens its files for reading only; a full one still opens and makes them.
static int openFault(int dirfd, const char* path, int flags) {
    if ((flags & O_ACCMODE) == O_RDONLY && !(flags & (O_CREAT | O_TRUNC)) &&
        (flags & O_TMPFILE) != O_TMPFILE)
        return 0;
    if (mode() != mode_readonly || !pathUnderFault(dirfd, path)) return 0;
    return EROFS;
}

static int changeFault(int dirfd, const char* path) {
    if (mode() != mode_readonly || !pathUnderFault(dirfd, path)) return 0;
    return EROFS;
}

#define OPEN_MODE(flags)                                                                           \
    mode_t how = 0;                                                                                \
    if ((flags) & (O_CREAT | O_TMPFILE)) {                                                         \
        va_list rest;                                                                              \
        va_start(rest, flags);                                                                     \
        how = va_arg(rest, mode_t);                                                                \
        va_end(rest);                                                                              \
    }

int open(const char* path, int flags, ...) {
    REAL(open);
    OPEN_MODE(flags);
    int error = openFault(AT_FDCWD, path, flags);
    if (error) return failWith(error);
    return real_open(path, flags, how);
}

int open64(const char* path, int flags, ...) {
    REAL(open64);
    OPEN_MODE(flags);
    int error = openFault(AT_FDCWD, path, flags);
    if (error) return failWith(error);
    return real_open64(path, flags, how);
}

int openat(int dirfd, const char* path, int flags, ...) {
    REAL(openat);
    OPEN_MODE(flags);
    int error = openFault(dirfd, path, flags);
    if (error) return failWith(error);
    return real_openat(dirfd, path, flags, how);
}

int openat64(int dirfd, const char* path, int flags, ...) {
    REAL(openat64);
    OPEN_MODE(flags);
    int error = openFault(dirfd, path, flags);
    if (error) return failWith(error);
    return real_openat64(dirfd, path, flags, how);
}

// What fortified callers reach instead of open when they pass no mode.
int __open_2(const char* path, int flags) {
    REAL(__open_2);
    int error = openFault(AT_FDCWD, path, flags);
    if (error) return failWith(error);
    return real___open_2(path, flags);
}

int __open64_2(const char* path, int flags) {
    REAL(__open64_2);
    int error = openFault(AT_FDCWD, path, flags);
    if (error) return failWith(error);
    return real___open64_2(path, flags);
}

int __openat_2(int dirfd, const char* path, int flags) {
    REAL(__openat_2);
    int error = openFault(dirfd, path, flags);
    if (error) return failWith(error);
    return real___openat_2(dirfd, path, flags);
}

int __openat64_2(int dirfd, const char* path, int flags) {
    REAL(__openat64_2);
    int error = openFault(dirfd, path, flags);
    if (error) return failWith(error);
    return real___openat64_2(dirfd, path, flags);
}

int creat(const char* path, mode_t how) {
    REAL(creat);
    int error = openFault(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC);
    if (error) return failWith(error);
    return real_creat(path, how);
}

int creat64(const char* path, mode_t how) {
    REAL(creat64);
    int error = openFault(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC);
    if (error) return failWith(error);
    return real_creat64(path, how);
}

// Writes through stdio go past write() inside the C library, so a read-only disk stops them at
// the open; a full one cannot reach them (nothing of the game writes its files through stdio).
static int streamFault(const char* path, const char* how) {
    if (!how || (!strchr(how, 'w') && !strchr(how, 'a') && !strchr(how, '+'))) return 0;
    return changeFault(AT_FDCWD, path);
}

FILE* fopen(const char* path, const char* how) {
    REAL(fopen);
    int error = streamFault(path, how);
    if (error) {
        errno = error;
        return NULL;
    }
    return real_fopen(path, how);
}

FILE* fopen64(const char* path, const char* how) {
    REAL(fopen64);
    int error = streamFault(path, how);
    if (error) {
        errno = error;
        return NULL;
    }
    return real_fopen64(path, how);
}

int rename(const char* from, const char* to) {
    REAL(rename);
    int error = changeFault(AT_FDCWD, from);
    if (!error) error = changeFault(AT_FDCWD, to);
    if (error) return failWith(error);
    return real_rename(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
    REAL(renameat);
    int error = changeFault(fromDir, from);
    if (!error) error = changeFault(toDir, to);
    if (error) return failWith(error);
    return real_renameat(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
    REAL(renameat2);
    int error = changeFault(fromDir, from);
    if (!error) error = changeFault(toDir, to);
    if (error) return failWith(error);
    return real_renameat2(fromDir, from, toDir, to, flags);
}

int link(const char* from, const char* to) {
    REAL(link);
    int error = changeFault(AT_FDCWD, to);
    if (error) return failWith(error);
    return real_link(from, to);
}

// Qt gives an unnamed temporary file its name this way: linkat of /proc/self/fd/N.
int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
    REAL(linkat);
    int error = changeFault(toDir, to);
    if (error) return failWith(error);
    return real_linkat(fromDir, from, toDir, to, flags);
}

int symlink(const char* target, const char* path) {
    REAL(symlink);
    int error = changeFault(AT_FDCWD, path);
    if (error) return failWith(error);
    return real_symlink(target, path);
}

int unlink(const char* path) {
    REAL(unlink);
    int error = changeFault(AT_FDCWD, path);
    if (error) return failWith(error);
    return real_unlink(path);
}

int unlinkat(int dirfd, const char* path, int flags) {
    REAL(unlinkat);
    int error = changeFault(dirfd, path);
    if (error) return failWith(error);
    return real_unlinkat(dirfd, path, flags);
}

int mkdir(const char* path, mode_t how) {
    REAL(mkdir);
    int error = changeFault(AT_FDCWD, path);
    if (error) return failWith(error);
    return real_mkdir(path, how);
}

int mkdirat(int dirfd, const char* path, mode_t how) {
    REAL(mkdirat);
    int error = changeFault(dirfd, path);
    if (error) return failWith(error);
    return real_mkdirat(dirfd, path, how);
}

int rmdir(const char* path) {
    REAL(rmdir);
    int error = changeFault(AT_FDCWD, path);
    if (error) return failWith(error);
    return real_rmdir(path);
}
