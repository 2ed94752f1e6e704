/*
 * Sets and reads the calling thread's name through pthreads on Linux; elsewhere naming does
 * nothing and reading gives an empty string.
 */
#include "async/ThreadName.h"

#ifdef __linux__
#include <pthread.h>
#endif

namespace vesperholm::async {

void nameThisThread([[maybe_unused]] const std::string& name) {
#ifdef __linux__
    // Cut beforehand, because Linux refuses a longer name instead of shortening it.
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
#endif
}

std::string thisThreadName() {
#ifdef __linux__
    char name[16] = {};
    if (pthread_getname_np(pthread_self(), name, sizeof name) == 0) return name;
#endif
    return {};
}

} // namespace vesperholm::async
