// One entry of a popup menu tracked by the window system (zoom list, context menus).
#pragma once

#include <string>

namespace velmar::platform {

struct PopupEntry {
    int id = 0;       // returned when chosen; 0 with an empty text is a separator
    std::string text; // UTF-8, '&' before the access key
    bool enabled = true;
    bool checked = false;
};

} // namespace velmar::platform
