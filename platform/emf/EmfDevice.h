// The enhanced-metafile device: a MetafileContext that records EMF through libUEMF.
#pragma once

#include "platform/MetafileContext.h"

namespace velmar::platform {

std::unique_ptr<MetafileContext> CreateEmfContext(std::u16string_view description);
// Lets CreateMetafile make EMF (the entry points call this once).
void InstallEmfDevice();

} // namespace velmar::platform
