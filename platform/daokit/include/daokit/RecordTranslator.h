#pragma once

namespace vesperholm::daokit {

// Converts between the values a program works with and the entries the store keeps.
template <class Record, class Entry> class RecordTranslator {
public:
    virtual ~RecordTranslator() = default;
    virtual Entry entry(const Record& record) const = 0;
    virtual Record record(const Entry& entry) const = 0;
};

} // namespace vesperholm::daokit
