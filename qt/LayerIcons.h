// The small pictures of the layers dock: an eye open or shut, a padlock shut or open.
#pragma once

#include <QIcon>

namespace velmar::platform {

QIcon VisibilityIcon(bool visible);
QIcon LockIcon(bool locked);

} // namespace velmar::platform
