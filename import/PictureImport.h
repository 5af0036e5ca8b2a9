// Bringing SVG pictures and DXF drawings in: from bytes to objects with a report of what was left
// out, and the commands around it (import into the open drawing, open as a new drawing).
#pragma once

#include "import/ImportLimits.h"
#include "import/ImportReport.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmar {

class Document;
class Group;

enum class PictureFormat { Svg, Dxf };

// By the file name's extension (.svg, .dxf in any letter case); none for other names.
std::optional<PictureFormat> PictureFormatOfName(std::string_view path);
// The format whose start these bytes are: an XML text that opens an svg element, or a DXF whose
// first group is 0 SECTION; none for anything else.
std::optional<PictureFormat> PictureFormatOfContent(std::string_view start);

struct PictureRead {
    bool ok = false;
    std::string error; // German, one sentence, when not ok
    ImportReport report;
};

// Reads the picture into drawing, a document aside: its layers become layers, what lies outside
// them goes into a first layer; the lower-left corner of the picture lies at the origin.
PictureRead ReadPicture(PictureFormat format, std::string_view bytes, Document& drawing,
                        ImportLimits limits = {});
// Reads the picture into group, a group outside the tree whose objects draw their ids from ids;
// layers become named groups in it.
PictureRead ReadPictureAsGroup(PictureFormat format, std::string_view bytes, Document& ids, Group& group,
                               ImportLimits limits = {});

// Adds the picture to document as one selected group in the current layer, one history step, and
// tells the user what was left out. False, after a message and with the drawing unchanged, when
// it cannot be read or holds nothing to draw; name stands for it in the messages.
bool ImportPictureBytes(Document& document, PictureFormat format, std::string_view bytes, const char* name);
// The same for a file, in the format given or else told by its name.
bool ImportPictureFile(Document& document, const char* path,
                       std::optional<PictureFormat> format = std::nullopt);
// Replaces the drawing with the picture as a new, unnamed drawing. When it cannot be read the
// user is told and the open drawing stays as it was.
bool OpenPictureFile(Document& document, const char* path,
                     std::optional<PictureFormat> format = std::nullopt);
bool OpenPictureBytes(Document& document, PictureFormat format, std::string_view bytes, const char* name);

} // namespace velmar
