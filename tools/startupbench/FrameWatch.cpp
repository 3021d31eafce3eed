// framewatch: what an X server shows of the top-level windows mapped while it runs, as the server
// sees it (the DAMAGE extension), not as a program says it drew. Writes to standard output, each
// line with the CLOCK_MONOTONIC time it was seen at:
//   ready                                   once it watches (start the program after this)
//   map <ns> <window> <w>x<h>               a top-level window was mapped at that size
//   size <ns> <window> <w>x<h>              a mapped window changed its size
//   drawn <ns> <window> <x>,<y> <w>x<h>     the server drew that area of a mapped window
// Runs until it is ended or the display goes.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>

namespace {

long long monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Watched {
  xcb_damage_damage_t damage = 0;
  bool mapped = false;
  int width = 0;
  int height = 0;
};

}  // namespace

int main() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "framewatch: cannot reach the display\n");
    return 1;
  }
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_damage_id);
  if (extension == nullptr || !extension->present) {
    std::fprintf(stderr, "framewatch: the display has no DAMAGE extension\n");
    return 1;
  }
  const std::unique_ptr<xcb_damage_query_version_reply_t, decltype(&std::free)> version(
      xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr), &std::free);
  if (!version) {
    std::fprintf(stderr, "framewatch: the DAMAGE extension does not answer\n");
    return 1;
  }
  const uint8_t damageNotify = extension->first_event + XCB_DAMAGE_NOTIFY;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  // Every window made, mapped or changed under the root is told.
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);
  if (xcb_connection_has_error(connection)) return 1;
  std::printf("ready\n");
  std::fflush(stdout);

  std::map<xcb_window_t, Watched> windows;
  while (xcb_generic_event_t* raw = xcb_wait_for_event(connection)) {
    const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(raw, &std::free);
    const long long now = monotonicNs();
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      // Watched from its making, before it can be mapped and drawn: no first frame is missed.
      const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
      Watched& watched = windows[created->window];
      watched.width = created->width;
      watched.height = created->height;
      watched.damage = xcb_generate_id(connection);
      xcb_damage_create(connection, watched.damage, created->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
      xcb_flush(connection);
    } else if (type == XCB_MAP_NOTIFY) {
      const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
      auto found = windows.find(mapped->window);
      if (found == windows.end() || found->second.mapped) continue;
      found->second.mapped = true;
      std::printf("map %lld %u %dx%d\n", now, mapped->window, found->second.width, found->second.height);
    } else if (type == XCB_UNMAP_NOTIFY) {
      const auto* unmapped = reinterpret_cast<const xcb_unmap_notify_event_t*>(event.get());
      auto found = windows.find(unmapped->window);
      if (found != windows.end()) found->second.mapped = false;
    } else if (type == XCB_CONFIGURE_NOTIFY) {
      const auto* changed = reinterpret_cast<const xcb_configure_notify_event_t*>(event.get());
      auto found = windows.find(changed->window);
      if (found == windows.end()) continue;
      Watched& watched = found->second;
      if (watched.width == changed->width && watched.height == changed->height) continue;
      watched.width = changed->width;
      watched.height = changed->height;
      if (watched.mapped) std::printf("size %lld %u %dx%d\n", now, changed->window, watched.width, watched.height);
    } else if (type == XCB_DESTROY_NOTIFY) {
      windows.erase(reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get())->window);
    } else if (type == damageNotify) {
      const auto* drawn = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
      auto found = windows.find(drawn->drawable);
      if (found == windows.end() || !found->second.mapped) continue;
      std::printf("drawn %lld %u %d,%d %ux%u\n", now, drawn->drawable, drawn->area.x, drawn->area.y, drawn->area.width,
                  drawn->area.height);
    } else {
      continue;
    }
    std::fflush(stdout);
  }
  return 0;
}
