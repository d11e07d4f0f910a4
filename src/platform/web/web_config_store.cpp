/*
 * Has the page write the save directory back, skipping the call when nothing changed.
 */
#include "platform/web/web_config_store.h"

#include <emscripten.h>

namespace {
EM_JS(void, js_persist, (), { Module.skrumblePersist(); });
}  // namespace

void WebConfigStore::persist_if_changed() {
    if (dirty_) persist();
}

void WebConfigStore::persist() {
    dirty_ = false;
    js_persist();
}
