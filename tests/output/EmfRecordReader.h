// Reading a metafile back record by record, with libUEMF's record layouts, for the export tests.
#pragma once

#include <uemf.h>

#include <cstring>
#include <string>
#include <vector>

namespace velmar::test {

struct EmfRecord {
    uint32_t type = 0;
    const char* data = nullptr; // the whole record, header included
    uint32_t size = 0;

    template <class T> const T& As() const { return *reinterpret_cast<const T*>(data); }
};

// Splits the bytes into records; stops (and leaves ok false) at a record that does not fit.
class EmfRecordReader {
public:
    explicit EmfRecordReader(std::string bytes) : bytes_(std::move(bytes)) {
        std::size_t at = 0;
        while (at + sizeof(U_EMR) <= bytes_.size()) {
            U_EMR emr;
            std::memcpy(&emr, bytes_.data() + at, sizeof emr);
            if (emr.nSize < sizeof(U_EMR) || emr.nSize % 4 != 0 || emr.nSize > bytes_.size() - at)
                return;
            records.push_back({emr.iType, bytes_.data() + at, emr.nSize});
            at += emr.nSize;
            if (emr.iType == U_EMR_EOF) {
                ok = at == bytes_.size();
                return;
            }
        }
    }

    std::vector<EmfRecord> OfType(uint32_t type) const {
        std::vector<EmfRecord> found;
        for (const EmfRecord& record : records)
            if (record.type == type)
                found.push_back(record);
        return found;
    }
    std::vector<uint32_t> Types() const {
        std::vector<uint32_t> types;
        for (const EmfRecord& record : records)
            types.push_back(record.type);
        return types;
    }
    const U_EMRHEADER& Header() const { return records.front().As<U_EMRHEADER>(); }
    std::size_t Size() const { return bytes_.size(); }

    std::vector<EmfRecord> records;
    bool ok = false;

private:
    std::string bytes_;
};

} // namespace velmar::test
