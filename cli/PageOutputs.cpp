// The picture output of velmar-cli, painted on Qt's offscreen platform.
#include "cli/PageOutputs.h"

#include "output/PictureFile.h"
#include "qt/paint/OffscreenPainting.h"

#include <cstdlib>

namespace velmar::cli {

bool WritePicture(Document& doc, const std::string& path, const PictureOptions& options) {
    platform::EnsureOffscreenPainting();
    return WritePictureFile(doc, options, path.c_str());
}
bool BackgroundOfWord(const std::string& word, PictureOptions& options) {
    if (word == "transparent") {
        options.transparent = true;
        return true;
    }
    options.transparent = false;
    if (word == "white" || word == "black") {
        options.background = word == "white" ? 0xFFFFFF : 0;
        return true;
    }
    const std::string digits = word.starts_with('#') ? word.substr(1) : word;
    if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    const unsigned long rgb = std::strtoul(digits.c_str(), nullptr, 16);
    // Red first in the text, red in the low byte of the colour word.
    options.background = static_cast<u32>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
    return true;
}

} // namespace velmar::cli
