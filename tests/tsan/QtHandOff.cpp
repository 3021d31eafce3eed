// Linked into the Qt test programs of the ThreadSanitizer build only.
//
// The distribution's Qt is built without the sanitizer, so the sanitizer cannot see how Qt's
// event queue orders a queued call: everything the sending thread did before posting it happens
// before the receiving thread runs or drops it, the call object is freed only after both are done
// with it, and a blocking queued call returns only after the receiver has run it. Without that, every result handed back with a queued call reads as a race.
// This states exactly those orderings, per call, at Qt's one entry point for functor calls
// (QMetaObject::invokeMethod, which QFuture::then with a context also goes through). Our own
// code carries no annotation.
#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

#include <QObject>

namespace {

char blockingCallsRun;  // key for "a blocking queued call's slot has returned"

// Wraps the sender's slot object: its address is the key the sender releases before posting, the
// receiver acquires before running the call and releases after it, and the thread that drops the
// last reference (either of them) acquires before the call object is destroyed.
class HandedSlot : public QtPrivate::QSlotObjectBase {
 public:
  HandedSlot(QtPrivate::QSlotObjectBase* inner, bool blocking)
      : QSlotObjectBase(&impl), inner_(inner), blocking_(blocking) {}

 private:
  static void impl(int which, QSlotObjectBase* self, QObject* receiver, void** args, bool* result) {
    auto* slot = static_cast<HandedSlot*>(self);
    switch (which) {
      case Call:
        __tsan_acquire(slot);
        slot->inner_->call(receiver, args);
        __tsan_release(slot);  // for whichever thread drops the last reference
        if (slot->blocking_) __tsan_release(&blockingCallsRun);
        break;
      case Compare:
        *result = slot->inner_->compare(args);
        break;
      case Destroy:
        __tsan_acquire(slot);
        slot->inner_->destroyIfLastRef();
        delete slot;
        break;
    }
  }

  QtPrivate::QSlotObjectBase* inner_;
  bool blocking_;
};

}  // namespace

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* ret) {
  using Real = bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
  static const auto real = reinterpret_cast<Real>(
      dlsym(RTLD_NEXT, "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv"));
  const bool blocking = type == Qt::BlockingQueuedConnection;
  auto* handed = new HandedSlot(slot, blocking);
  __tsan_release(handed);
  const bool called = real(object, handed, type, ret);
  if (blocking) __tsan_acquire(&blockingCallsRun);
  return called;
}
