// Runs file operations one after another and prints how each ended ("ok" or the errno's name),
// for the fault shim's tests, which start it with the shim preloaded. Each argument is a step:
//   fault MODE          writes MODE into the control file named by VESPERHOLM_FAULT_CONTROL
//   open PATH           opens PATH for writing (creating it) and keeps it as the current file
//   read PATH           opens PATH for reading only
//   write, grow, shrink writes to the current file, makes it longer, makes it shorter
//   append PATH         opens PATH for appending through stdio
//   rename FROM TO, mkdir PATH, unlink PATH, tmpfile FOLDER (an unnamed file, as Qt makes them)

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* outcome(int result) {
    if (result >= 0) return "ok";
    switch (errno) {
    case ENOSPC:
        return "ENOSPC";
    case EROFS:
        return "EROFS";
    case EACCES:
        return "EACCES";
    case ENOENT:
        return "ENOENT";
    default:
        return std::strerror(errno);
    }
}

// The harness replaces the control file by a rename; so does this.
int setFault(const char* mode) {
    const char* control = std::getenv("VESPERHOLM_FAULT_CONTROL");
    if (!control) return -1;
    const std::string temporary = std::string(control) + ".new";
    std::FILE* file = std::fopen(temporary.c_str(), "w");
    if (!file) return -1;
    std::fputs(mode, file);
    std::fclose(file);
    return std::rename(temporary.c_str(), control);
}

} // namespace

int main(int argc, char* argv[]) {
    int current = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        auto next = [&] { return i + 1 < argc ? argv[++i] : ""; };
        int result = -1;
        if (step == "fault") {
            result = setFault(next());
        } else if (step == "open") {
            result = open(next(), O_RDWR | O_CREAT, 0600);
            if (result >= 0) current = result;
        } else if (step == "read") {
            result = open(next(), O_RDONLY);
            if (result >= 0) close(result);
        } else if (step == "write") {
            result = int(write(current, "data", 4));
        } else if (step == "grow" || step == "shrink") {
            struct stat st {};
            fstat(current, &st);
            result = ftruncate(current, st.st_size + (step == "grow" ? 4096 : -1));
        } else if (step == "append") {
            std::FILE* file = std::fopen(next(), "a");
            result = file ? 0 : -1;
            if (file) std::fclose(file);
        } else if (step == "rename") {
            const char* from = next();
            result = std::rename(from, next());
        } else if (step == "mkdir") {
            result = mkdir(next(), 0700);
        } else if (step == "unlink") {
            result = unlink(next());
        } else if (step == "tmpfile") {
            result = open(next(), O_TMPFILE | O_RDWR, 0600);
            if (result >= 0) close(result);
        } else {
            std::printf("unknown step %s\n", step.c_str());
            return 2;
        }
        std::printf("%s\n", outcome(result));
    }
    return 0;
}
