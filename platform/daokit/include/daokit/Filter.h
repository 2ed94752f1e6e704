#pragma once

// The questions a store answers, as typed values. Each names a property of the entry and carries
// its operand; the store turns it into SQL with the operand bound as a parameter, so no operand
// ever becomes part of an SQL string.

#include "daokit/Schema.h"

#include <string>

namespace vesperholm::daokit {

// One question to the store: a property, a test and its operand; made only by the named forms.
class Filter {
public:
    enum class Test { equals, greaterThan, equalsIgnoringCase, containsIgnoringCase };

    // haveSeen = true / false
    static Filter haveSeen(bool seen);
    // type = value
    static Filter type(std::string value);
    // createDate > date
    static Filter createdAfter(QDateTime date);
    // id = value
    static Filter id(std::string value);
    // name ==[c] value: equal ignoring case
    static Filter nameEqualsIgnoringCase(std::string value);
    // name contains[c] value: a substring ignoring case; % and _ are plain characters
    static Filter nameContainsIgnoringCase(std::string value);

    const std::string& property() const { return property_; }
    Test test() const { return test_; }
    const Value& operand() const { return operand_; }

    // For log lines: "name contains[c] <operand>".
    std::string description() const;

private:
    Filter(std::string property, Test test, Value operand)
        : property_(std::move(property)), test_(test), operand_(std::move(operand)) {}

    std::string property_;
    Test test_;
    Value operand_;
};

} // namespace vesperholm::daokit
