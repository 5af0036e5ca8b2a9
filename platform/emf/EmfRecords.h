// The records of one metafile in memory: libUEMF makes each record, this buffer keeps them in
// order with the object handle table, and puts the header and end record around them.
#pragma once

#include <uemf.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace velmar::platform {

// The reference device: a 96-dpi screen of 1920 × 1440 pixels (508 × 381 mm).
constexpr int kReferenceDpi = 96;
constexpr int kReferenceWidthPixels = 1920;
constexpr int kReferenceHeightPixels = 1440;
constexpr int kReferenceWidthMm = 508;
constexpr int kReferenceHeightMm = 381;

class EmfRecords {
public:
    // description: the UTF-16 units of the header's description, terminating zeros included.
    explicit EmfRecords(std::u16string_view description);
    ~EmfRecords();
    EmfRecords(const EmfRecords&) = delete;
    EmfRecords& operator=(const EmfRecords&) = delete;

    // Takes over a record made by libUEMF and frees it; a null record (no memory, a handle
    // libUEMF refused) marks the metafile as failed.
    void Append(char* record);
    // The handle table the object records are made with.
    EMFHANDLES* Handles() { return handles_; }
    // Adds the end record and fills in the header; bounds in reference pixels, frame in 0.01 mm.
    // False when a record was missing.
    bool Finish(const U_RECTL& bounds, const U_RECTL& frame, std::string& out);

private:
    char* MakeHeader(const U_RECTL& bounds, const U_RECTL& frame);

    std::u16string description_;
    std::string bytes_;
    EMFHANDLES* handles_ = nullptr;
    std::size_t headerSize_ = 0;
    unsigned records_ = 0;
    bool failed_ = false;
};

} // namespace velmar::platform
