/*
 * Builds the filters a store understands, each pairing a fixed property name with a test and an
 * operand. Connection looks the property up among the schema's columns, so a table without that
 * column rejects the filter; Store puts description into its failure log.
 */
#include "daokit/Filter.h"

namespace vesperholm::daokit {

Filter Filter::haveSeen(bool seen) {
    return Filter("haveSeen", Test::equals, seen);
}
Filter Filter::type(std::string value) {
    return Filter("type", Test::equals, std::move(value));
}
Filter Filter::createdAfter(QDateTime date) {
    return Filter("createDate", Test::greaterThan, std::move(date));
}
Filter Filter::id(std::string value) {
    return Filter("id", Test::equals, std::move(value));
}
Filter Filter::nameEqualsIgnoringCase(std::string value) {
    return Filter("name", Test::equalsIgnoringCase, std::move(value));
}
Filter Filter::nameContainsIgnoringCase(std::string value) {
    return Filter("name", Test::containsIgnoringCase, std::move(value));
}

std::string Filter::description() const {
    // Indexed by the number of the test, so these strings must follow the order of the
    // enumerators.
    static const char* const tests[] = {"=", ">", "==[c]", "contains[c]"};
    std::string operand;
    if (auto* s = std::get_if<std::string>(&operand_))
        operand = '"' + *s + '"';
    else if (auto* b = std::get_if<bool>(&operand_))
        operand = *b ? "true" : "false";
    else if (auto* i = std::get_if<std::int64_t>(&operand_))
        operand = std::to_string(*i);
    else
        operand = std::get<QDateTime>(operand_).toString(Qt::ISODateWithMs).toStdString();
    return property_ + ' ' + tests[int(test_)] + ' ' + operand;
}

} // namespace vesperholm::daokit
