/*
 * Wraps the dynamic loader so that a handle is closed exactly once, by its owner.
 */
#include "main/platform/loading/SharedLibrary.h"

#include <dlfcn.h>

std::unique_ptr<SharedLibrary> SharedLibrary::open(const std::string& soname, std::string* error) {
  // Local binding: the library's symbols never stand in for another library's.
  void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    if (error) {
      // Read once into a variable, because dlerror clears its message when called.
      const char* why = dlerror();
      *error = "cannot load " + soname + (why ? std::string(": ") + why : std::string());
    }
    return nullptr;
  }
  // The constructor is private, so make_unique could not reach it.
  return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, soname));
}

SharedLibrary::~SharedLibrary() { dlclose(handle_); }

void* SharedLibrary::symbol(const char* name) const { return dlsym(handle_, name); }
