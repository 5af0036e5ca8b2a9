// The system clipboard as the copy, cut and paste commands see it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmar::platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Whether the clipboard offers plain text (the paste menu entry is enabled by it).
    virtual bool HasText() const = 0;
    // The clipboard text as UTF-16 units; false when the clipboard cannot be read or holds no text.
    virtual bool GetText(std::u16string& out) const = 0;
    // The clipboard text narrowed unit by unit to the low 8 bits, when it starts with prefix
    // (copied native text gives its bytes back); false when it holds no text or another one.
    // A clipboard that holds the text already can narrow it without a copy of the units.
    virtual bool GetNarrowTextStartingWith(std::u16string_view prefix, std::string& out) const;
    // Places 8-bit text: every byte becomes the character of the same code (Latin-1), so that
    // narrowing each unit back to its low 8 bits gives the exact bytes again.
    virtual void SetText(const std::string& bytes) = 0;
    // Places the 8-bit text as SetText does, first, and beside it the same objects for other
    // programs: svg as image/svg+xml and png as image/png (either left out when empty). A
    // clipboard without pictures keeps the text only.
    virtual void SetTextAndPictures(const std::string& bytes, const std::string& svg,
                                    const std::string& png) {
        (void)svg, (void)png;
        SetText(bytes);
    }
    // The clipboard's image/svg+xml picture; false when it offers none.
    virtual bool GetSvg(std::string& out) const {
        (void)out;
        return false;
    }
    // Whether the clipboard offers an image/svg+xml picture.
    virtual bool HasSvg() const { return false; }
};

// out becomes the count units, each narrowed to its low 8 bits.
void NarrowUnits(const char16_t* units, std::size_t count, std::string& out);

// The clipboard in use; an empty one that keeps nothing until a window or a test installs its own.
Clipboard& CurrentClipboard();
// Installs a clipboard (not owned); null restores the empty one.
void SetClipboard(Clipboard* clipboard);

} // namespace velmar::platform
