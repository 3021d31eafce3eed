// Work handed from one thread to another through Qt's event queue or thread pool. Qt orders such a
// hand-off inside its own library, where ThreadSanitizer does not look; a HandOff states that order
// at our end of it. In a build without ThreadSanitizer it is empty and every call is a no-op.
#pragma once

#include <type_traits>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#define TW_HAND_OFF_ANNOTATED 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TW_HAND_OFF_ANNOTATED 1
#endif
#endif

#ifdef TW_HAND_OFF_ANNOTATED
#include <sanitizer/tsan_interface.h>

#include <memory>
#endif

// One hand-off: copies share it, so any thread holding a copy may send or receive.
class HandOff {
 public:
#ifdef TW_HAND_OFF_ANNOTATED
  HandOff() : owner_(std::make_shared<char>()) { setKey(owner_.get()); }
  // A copy made on one thread may be read on another before anything is received there, so the
  // key itself is kept where reading it is never a race.
  HandOff(const HandOff& other) {
    other.received();
    owner_ = other.owner_;
    setKey(other.key());
  }
  HandOff& operator=(const HandOff&) = delete;
  ~HandOff() { received(); }

  // In the sending thread, after everything the receiving thread is to see.
  void sent() const { __tsan_release(key()); }
  // In the receiving thread, before it uses what was sent.
  void received() const { __tsan_acquire(key()); }

 private:
  char* key() const { return __atomic_load_n(&key_, __ATOMIC_RELAXED); }
  void setKey(char* key) { __atomic_store_n(&key_, key, __ATOMIC_RELAXED); }

  std::shared_ptr<char> owner_;
  char* key_;
#else
  void sent() const {}
  void received() const {}
#endif
};

#ifdef TW_HAND_OFF_ANNOTATED
// A callable on its way to another thread. Whoever copies or moves it has sent it; whoever calls
// it receives first and sends again when the call is over (for the thread that drops it); whoever
// destroys it receives first.
template <class F>
class Handed {
 public:
  Handed(HandOff handOff, F f) : handOff_(std::move(handOff)), f_(std::move(f)) { handOff_.sent(); }
  Handed(const Handed& other) : handOff_(other.handOff_), f_(other.f_) { handOff_.sent(); }
  Handed(Handed&& other) noexcept : handOff_(other.handOff_), f_(std::move(other.f_)) { handOff_.sent(); }
  Handed& operator=(const Handed&) = delete;
  Handed& operator=(Handed&&) = delete;
  ~Handed() { handOff_.received(); }

  void operator()() {
    handOff_.received();
    f_();
    handOff_.sent();
  }

 private:
  HandOff handOff_;
  F f_;
};
#endif

// The callable f, to be called on another thread, carrying handOff.
template <class F>
auto handedOver([[maybe_unused]] const HandOff& handOff, F&& f) {
#ifdef TW_HAND_OFF_ANNOTATED
  return Handed<std::decay_t<F>>(handOff, std::forward<F>(f));
#else
  return std::decay_t<F>(std::forward<F>(f));
#endif
}
