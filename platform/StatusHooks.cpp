// The installed status hooks and the silent default.
#include "platform/StatusHooks.h"

namespace velmar::platform {

namespace {

StatusHooks& SilentHooks() {
    static StatusHooks silent;
    return silent;
}

StatusHooks*& InstalledHooks() {
    static StatusHooks* installed = nullptr;
    return installed;
}

} // namespace

StatusHooks& CurrentStatusHooks() {
    StatusHooks* installed = InstalledHooks();
    return installed ? *installed : SilentHooks();
}

void SetStatusHooks(StatusHooks* hooks) {
    InstalledHooks() = hooks;
}

} // namespace velmar::platform
