// The installed metafile maker.
#include "platform/MetafileContext.h"

namespace velmar::platform {

namespace {

// Holds the maker as a plain function pointer, null at first; CreateMetafile calls it for each
// request and passes ownership of the result on.
MetafileMaker& Installed() {
    static MetafileMaker installed = nullptr;
    return installed;
}

} // namespace

std::unique_ptr<MetafileContext> CreateMetafile(std::u16string_view description) {
    const MetafileMaker maker = Installed();
    return maker ? maker(description) : nullptr;
}

void SetMetafileMaker(MetafileMaker maker) {
    Installed() = maker;
}

} // namespace velmar::platform
