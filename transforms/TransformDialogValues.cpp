// The one set of remembered transform dialog values.
#include "transforms/TransformDialogValues.h"

namespace velmar {

TransformDialogValues& RememberedTransformValues() {
    static TransformDialogValues values;
    return values;
}

} // namespace velmar
