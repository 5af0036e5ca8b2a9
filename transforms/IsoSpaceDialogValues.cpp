// The one set of remembered values of the isometric space dialogs.
#include "transforms/IsoSpaceDialogValues.h"

namespace velmar {

IsoSpaceDialogValues& RememberedIsoSpaceValues() {
    static IsoSpaceDialogValues values;
    return values;
}

} // namespace velmar
