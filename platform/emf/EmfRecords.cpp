// The record buffer of a metafile and its header.
#include "platform/emf/EmfRecords.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace velmar::platform {

namespace {

constexpr U_RECTL kNoExtent{0, 0, -1, -1};

} // namespace

EmfRecords::EmfRecords(std::u16string_view description) : description_(description) {
    if (emf_htable_create(128, 128, &handles_) != 0)
        handles_ = nullptr, failed_ = true;
    // The header goes first; its size does not depend on the bounds, so its place is kept now
    // and its final content written over it at the end.
    char* header = MakeHeader(kNoExtent, kNoExtent);
    if (!header) {
        failed_ = true;
        return;
    }
    headerSize_ = reinterpret_cast<const U_EMR*>(header)->nSize;
    bytes_.reserve(1 << 16);
    Append(header);
}

EmfRecords::~EmfRecords() {
    if (handles_)
        emf_htable_free(&handles_);
}

void EmfRecords::Append(char* record) {
    if (!record) {
        failed_ = true;
        return;
    }
    bytes_.append(record, reinterpret_cast<const U_EMR*>(record)->nSize);
    ++records_;
    std::free(record);
}

char* EmfRecords::MakeHeader(const U_RECTL& bounds, const U_RECTL& frame) {
    // libUEMF takes the description as a writable buffer.
    std::vector<uint16_t> description(description_.begin(), description_.end());
    return U_EMRHEADER_set(bounds, frame, nullptr, static_cast<U_CBSTR>(description.size()),
                           description.empty() ? nullptr : description.data(),
                           sizel_set(kReferenceWidthPixels, kReferenceHeightPixels),
                           sizel_set(kReferenceWidthMm, kReferenceHeightMm), 0);
}

bool EmfRecords::Finish(const U_RECTL& bounds, const U_RECTL& frame, std::string& out) {
    EMFTRACK track{};
    Append(U_EMREOF_set(0, nullptr, &track));
    // A metafile counts its bytes in 32 bits.
    if (failed_ || !handles_ || bytes_.size() > UINT32_MAX)
        return false;
    char* header = MakeHeader(bounds, frame);
    if (!header)
        return false;
    auto* fields = reinterpret_cast<U_EMRHEADER*>(header);
    if (fields->emr.nSize != headerSize_) {
        std::free(header);
        return false;
    }
    fields->nBytes = static_cast<uint32_t>(bytes_.size());
    fields->nRecords = records_;
    fields->nHandles = static_cast<uint16_t>(handles_->peak + 1);
    std::memcpy(bytes_.data(), header, headerSize_);
    std::free(header);
    out = std::move(bytes_);
    bytes_.clear();
    return true;
}

} // namespace velmar::platform
