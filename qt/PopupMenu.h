// Tracking a popup menu of platform::PopupEntry items.
#pragma once

#include "platform/PopupEntry.h"

#include <QPoint>
#include <QWidget>
#include <span>

namespace velmar::platform {

// Shows the entries at the screen point and returns the chosen id, 0 when dismissed.
int RunPopupMenu(QWidget* owner, std::span<const PopupEntry> entries, QPoint screenPoint);

} // namespace velmar::platform
