#include "ui/platform/Beep.h"

#include <canberra.h>

namespace {

// One context for the whole run, opened at the first signal; a failed open
// is remembered so that a machine without sound pays for it only once.
ca_context* Context() {
  static ca_context* ctx = [] {
    ca_context* c = nullptr;
    if (ca_context_create(&c) != CA_SUCCESS) return static_cast<ca_context*>(nullptr);
    ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Tastovka", CA_PROP_CANBERRA_XDG_THEME_NAME, "freedesktop",
                            nullptr);
    if (ca_context_open(c) != CA_SUCCESS) {
      ca_context_destroy(c);
      return static_cast<ca_context*>(nullptr);
    }
    return c;
  }();
  return ctx;
}

}  // namespace

const char* ZvukovaUdalost(int sound) {
  switch (sound) {
    case 0: return "bell";                // the plain bell
    case 1: return "dialog-information";  // asterisk
    case 2: return "dialog-warning";      // exclamation
    case 3: return "dialog-error";        // hand, the critical stop
    case 4: return "window-question";     // question
    case 5: return "message";             // the default sound
    default: return nullptr;
  }
}

void ChybovyZvuk(int sound) {
  const char* id = ZvukovaUdalost(sound);
  if (!id) return;
  if (ca_context* c = Context()) {
    // Asynchronous: libcanberra plays the cached sample in its own thread.
    ca_context_play(c, 0, CA_PROP_EVENT_ID, id, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
  }
}
