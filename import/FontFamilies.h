// Font families of imported texts, looked up in the system's fonts through Fontconfig.
#pragma once

#include <string>
#include <string_view>

namespace velmar {

// The first family of a CSS font-family list that Fontconfig knows (the generic families read
// as Arial, Times New Roman and Courier New); the first family when none is known, "Arial" for an
// empty list.
std::string ResolveFontFamily(std::string_view families);

} // namespace velmar
