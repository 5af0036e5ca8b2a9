// A number with its noun in German: "1 Argument", "2 Argumente", "0 Objekte".
#pragma once

#include <string>

namespace velmar::cli {

inline std::string Counted(unsigned long long n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace velmar::cli
