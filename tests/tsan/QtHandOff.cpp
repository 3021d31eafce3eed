// Linked into the Qt test programs of the ThreadSanitizer build only.
//
// The distribution's Qt is built without the sanitizer, so the sanitizer cannot see how Qt's
// event queue orders a queued call: everything the sending thread did before posting it happens
// before the receiving thread runs it, and a blocking queued call returns only after the receiver
// has run it. Without that, every result handed back with a queued call reads as a race. These
// hooks state exactly those two orderings, at Qt's one entry point for functor calls
// (QMetaObject::invokeMethod, which QFuture::then with a context also goes through), and at the
// delivery of each event. Our own code carries no annotation.
#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

#include <QObject>
#include <QThread>

namespace {

// The sanitizer's synchronisation key for a thread's event queue.
void* queueOf(QObject* receiver) { return receiver->thread(); }

char blockingCallsRun;  // key for "a blocking queued call's slot has returned"

// Runs before every event a thread delivers, queued calls among them.
bool onDelivery(void** data) {
  auto* receiver = static_cast<QObject*>(data[0]);
  if (receiver != nullptr) __tsan_acquire(queueOf(receiver));
  return false;  // deliver as usual
}
const bool kRegistered = QInternal::registerCallback(QInternal::EventNotifyCallback, onDelivery);

// Runs the sender's slot object, then marks that it has returned, for the waiting sender.
class BlockingSlot : public QtPrivate::QSlotObjectBase {
 public:
  explicit BlockingSlot(QtPrivate::QSlotObjectBase* inner) : QSlotObjectBase(&impl), inner_(inner) {}

 private:
  static void impl(int which, QSlotObjectBase* self, QObject* receiver, void** args, bool* result) {
    auto* slot = static_cast<BlockingSlot*>(self);
    switch (which) {
      case Call:
        slot->inner_->call(receiver, args);
        __tsan_release(&blockingCallsRun);
        break;
      case Compare:
        *result = slot->inner_->compare(args);
        break;
      case Destroy:
        slot->inner_->destroyIfLastRef();
        delete slot;
        break;
    }
  }

  QtPrivate::QSlotObjectBase* inner_;
};

}  // namespace

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* ret) {
  using Real = bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
  static const auto real = reinterpret_cast<Real>(
      dlsym(RTLD_NEXT, "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv"));
  (void)kRegistered;
  const bool blocking = type == Qt::BlockingQueuedConnection;
  if (blocking) slot = new BlockingSlot(slot);
  if (object != nullptr) __tsan_release(queueOf(object));
  const bool called = real(object, slot, type, ret);
  if (blocking) __tsan_acquire(&blockingCallsRun);
  return called;
}
