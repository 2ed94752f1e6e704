#pragma once

// A disk that fails on demand, for what cannot be staged for real in a test run as root: a full
// disk, a read-only file, a read-only folder. It is an SQLite file system wrapped around the real
// one and made SQLite's default while the object lives, so every connection opened meanwhile goes
// through it; SQLite itself then meets the failure and reports it in its own words.

#include <sqlite3.h>

#include <QFileInfo>
#include <QString>

#include <atomic>
#include <cstring>

class FaultyDisk {
public:
    enum class Fault {
        none,
        full,           // writes fail, and so does growing the shared-memory index
        readOnlyFile,   // database files open read-only, as a file without write permission does
        readOnlyFolder, // as readOnlyFile, and nothing new can be made in the folder
    };

    explicit FaultyDisk(Fault fault = Fault::none) {
        current() = fault;
        sqlite3_vfs_register(&faulty(), 1);
    }
    ~FaultyDisk() {
        current() = Fault::none;
        sqlite3_vfs_register(real(), 1);
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // Read-only faults apply to files opened from now on; a full disk at once.
    void set(Fault fault) { current() = fault; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
        const char* name;
    };

    static std::atomic<Fault>& current() {
        static std::atomic<Fault> fault{Fault::none};
        return fault;
    }
    static bool readOnly() {
        Fault f = current();
        return f == Fault::readOnlyFile || f == Fault::readOnlyFolder;
    }
    static sqlite3_vfs* real() {
        static sqlite3_vfs* found = sqlite3_vfs_find("unix");
        return found;
    }
    // Stays registered (if not as the default) for the life of the process: connections opened
    // through it may outlive a test.
    static sqlite3_vfs& faulty() {
        static sqlite3_vfs vfs = [] {
            sqlite3_vfs copy = *real();
            copy.zName = "faulty";
            copy.szOsFile = int(sizeof(File)) + real()->szOsFile;
            copy.xOpen = &open;
            copy.pNext = nullptr;
            return copy;
        }();
        return vfs;
    }
    static sqlite3_file* inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = reinterpret_cast<File*>(file);
        std::memset(self, 0, sizeof(File));
        self->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(File));
        self->name = name;
        if (readOnly() && name) {
            if (current() == Fault::readOnlyFolder && !QFileInfo::exists(QString::fromUtf8(name)))
                return SQLITE_CANTOPEN;
            if (flags & SQLITE_OPEN_MAIN_DB)
                flags =
                    (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
        int rc = real()->xOpen(real(), name, self->real, flags, outFlags);
        if (self->real->pMethods) self->base.pMethods = &methods();
        return rc;
    }

    static const sqlite3_io_methods& methods() {
        static const sqlite3_io_methods table = {
            3,
            [](sqlite3_file* f) {
                int rc = inner(f)->pMethods->xClose(inner(f));
                f->pMethods = nullptr;
                return rc;
            },
            [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
                return inner(f)->pMethods->xRead(inner(f), data, amount, offset);
            },
            [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
                if (current() == Fault::full) return SQLITE_FULL;
                return inner(f)->pMethods->xWrite(inner(f), data, amount, offset);
            },
            [](sqlite3_file* f, sqlite3_int64 size) {
                return inner(f)->pMethods->xTruncate(inner(f), size);
            },
            [](sqlite3_file* f, int flags) { return inner(f)->pMethods->xSync(inner(f), flags); },
            [](sqlite3_file* f, sqlite3_int64* size) {
                return inner(f)->pMethods->xFileSize(inner(f), size);
            },
            [](sqlite3_file* f, int lock) { return inner(f)->pMethods->xLock(inner(f), lock); },
            [](sqlite3_file* f, int lock) { return inner(f)->pMethods->xUnlock(inner(f), lock); },
            [](sqlite3_file* f, int* out) {
                return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
            },
            [](sqlite3_file* f, int op, void* arg) {
                return inner(f)->pMethods->xFileControl(inner(f), op, arg);
            },
            [](sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); },
            [](sqlite3_file* f) { return inner(f)->pMethods->xDeviceCharacteristics(inner(f)); },
            [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
                auto* self = reinterpret_cast<File*>(f);
                Fault fault = current();
                if (fault == Fault::readOnlyFolder && self->name &&
                    !QFileInfo::exists(QString::fromUtf8(self->name) + "-shm"))
                    return SQLITE_CANTOPEN;
                if (fault == Fault::full && extend) {
                    // Only growing the index needs space.
                    int rc = inner(f)->pMethods->xShmMap(inner(f), region, size, 0, out);
                    if (rc != SQLITE_OK || *out) return rc;
                    return SQLITE_IOERR_SHMSIZE;
                }
                return inner(f)->pMethods->xShmMap(inner(f), region, size, extend, out);
            },
            [](sqlite3_file* f, int offset, int n, int flags) {
                return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
            },
            [](sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); },
            [](sqlite3_file* f, int deleteFlag) {
                return inner(f)->pMethods->xShmUnmap(inner(f), deleteFlag);
            },
            [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
                return inner(f)->pMethods->xFetch(inner(f), offset, amount, out);
            },
            [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
                return inner(f)->pMethods->xUnfetch(inner(f), offset, page);
            },
        };
        return table;
    }
};
