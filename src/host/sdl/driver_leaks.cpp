#include "host/sdl/driver_leaks.h"

#ifdef __SANITIZE_ADDRESS__

#include <dlfcn.h>
#include <link.h>

extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// What a driver keeps in its globals would read as leaked once it is unloaded, so every library is pinned.
void shelfwise::ExcuseDriversFromLeakCheck() {
  for (const link_map* library = _r_debug.r_map; library != nullptr; library = library->l_next) {
    dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

#else

void shelfwise::ExcuseDriversFromLeakCheck() {}

#endif
