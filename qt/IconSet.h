// The program's icons by resource number: 107/108 (application, large and small) and the palette
// pictures 153-161 and the face planes 170-173.
#pragma once

#include <QIcon>

namespace velmar::platform {

// The icon with that number; a null icon for an unknown one.
QIcon ProgramIcon(int id);

} // namespace velmar::platform
