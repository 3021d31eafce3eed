#pragma once

#include <memory>
#include <mutex>
#include <string>

// A shared library opened at run time rather than linked, closed when the object goes.
class SharedLibrary {
 public:
  // Null, with the loader's reason in *error, when the library cannot be opened.
  static std::unique_ptr<SharedLibrary> open(const std::string& soname, std::string* error);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Sets *function to the named symbol; false, with the reason in *error, when it is missing.
  template <typename Function>
  bool resolve(const char* name, Function** function, std::string* error) const {
    *function = reinterpret_cast<Function*>(symbol(name));
    if (*function != nullptr) return true;
    if (error) *error = soname_ + " has no " + name;
    return false;
  }

 private:
  SharedLibrary(void* handle, std::string soname) : handle_(handle), soname_(std::move(soname)) {}
  void* symbol(const char* name) const;

  void* handle_;
  std::string soname_;
};

// A library's table of functions, loaded on first use and unloaded when its last user lets it go,
// so an idle manager carries neither the library nor what it pulls in. Api provides
//   static constexpr const char* kSoname;
//   bool bind(const SharedLibrary&, std::string* error);  // resolves and starts the library
//   void unbind();                                        // stops it before it is closed
// Every user holds the returned pointer for as long as it calls into the table.
template <typename Api>
std::shared_ptr<const Api> loadOnDemand(std::string* error) {
  // Never destroyed: a holder may let go while static objects are being torn down.
  static std::mutex& mutex = *new std::mutex;
  static std::weak_ptr<const Api>& current = *new std::weak_ptr<const Api>;
  const std::lock_guard<std::mutex> lock(mutex);
  if (std::shared_ptr<const Api> held = current.lock()) return held;
  struct Loaded {
    std::unique_ptr<SharedLibrary> library;
    Api api;
  };
  auto loaded = std::make_unique<Loaded>();
  loaded->library = SharedLibrary::open(Api::kSoname, error);
  if (!loaded->library || !loaded->api.bind(*loaded->library, error)) return nullptr;
  Loaded* kept = loaded.release();
  std::shared_ptr<const Api> shared(&kept->api, [kept](const Api*) {
    const std::lock_guard<std::mutex> unloading(mutex);
    kept->api.unbind();
    delete kept;
  });
  current = shared;
  return shared;
}
