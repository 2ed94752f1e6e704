/*
 * Turns the text of elements and attributes into strings, numbers and booleans, and builds the
 * errors that say why a conversion failed. Each built-in deserializer takes the text of its
 * element or attribute and either wraps it directly or passes it to a shared helper for numbers or
 * booleans. The number helpers return the parsed value or an error naming the type asked for.
 * Errors hold their subject as text, so they stay readable after the element or attribute is gone.
 */
#include "treeloom/Deserialization.h"

#include <charconv>
#include <cstdlib>

namespace treeloom {

XMLDeserializationError XMLDeserializationError::implementationIsMissing(std::string method) {
    return {Kind::implementationIsMissing, std::move(method), {}};
}
// For an indexer in an error state, the error's own description replaces the general one, so the
// message tells which lookup or parse step failed.
XMLDeserializationError XMLDeserializationError::nodeIsInvalid(const XMLIndexer& node) {
    std::string text = node.description();
    if (const auto* e = node.error()) text = e->description();
    if (const auto* p = node.parsingError()) text = p->description();
    return {Kind::nodeIsInvalid, std::move(text), {}};
}
XMLDeserializationError XMLDeserializationError::nodeHasNoValue() {
    return {Kind::nodeHasNoValue, {}, {}};
}
XMLDeserializationError XMLDeserializationError::typeConversionFailed(std::string type,
                                                                      const XMLElement& element) {
    return {Kind::typeConversionFailed, element.description(), std::move(type)};
}
XMLDeserializationError XMLDeserializationError::attributeDoesNotExist(const XMLElement& element,
                                                                       std::string attribute) {
    return {Kind::attributeDoesNotExist, element.description(), std::move(attribute)};
}
XMLDeserializationError
XMLDeserializationError::attributeDeserializationFailed(std::string type,
                                                        const XMLAttribute& attribute) {
    return {Kind::attributeDeserializationFailed, attribute.description(), std::move(type)};
}

std::string XMLDeserializationError::description() const {
    switch (kind) {
    case Kind::implementationIsMissing:
        return "This deserialization method is not implemented: " + subject;
    case Kind::nodeIsInvalid:
        return "This node is invalid: " + subject;
    case Kind::nodeHasNoValue:
        return "This node is empty";
    case Kind::typeConversionFailed:
        return "Can't convert node " + subject + " to value of type " + detail;
    case Kind::attributeDoesNotExist:
        return "Element " + subject + " does not contain attribute: " + detail;
    case Kind::attributeDeserializationFailed:
        return "Can't convert attribute " + subject + " to value of type " + detail;
    }
    // Reached only if kind holds a value outside the enumerators, since each of them returns
    // above.
    return {};
}

namespace {

// Accepts a number only when it fills the whole text. For int, "42" gives 42, while "3.5" stops at
// the point and gives nothing. std::from_chars ignores the locale and skips neither leading spaces
// nor a plus sign, so " 42" and "+42" are rejected, as is a value out of range for T.
template <class T> std::optional<T> parseNumber(const std::string& text) {
    T number{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return number;
}

// True for text such as "yes", "True", "1", "+007" or "  t"; false otherwise.
bool parseBool(const std::string& text) {
    // The first character after leading whitespace, one sign and any zeros decides; what follows
    // it is not examined. "+007" reaches 7 and is true, "-1" is true, and "0.5" stops at the point
    // and is false.
    std::size_t i = 0;
    while (i < text.size() &&
           (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i < text.size() && text[i] == '0')
        ++i;
    // Nothing is left for empty text, a lone sign or only zeros, so "000" is false. This check
    // also keeps the read below within the text.
    if (i == text.size()) return false;
    char c = text[i];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

template <class T>
Deserialized<T> numberFromElement(const XMLElement& element, const char* typeName) {
    std::string text = element.text();
    // Tested before parsing so that an empty element is reported as having no value, not as a
    // failed conversion. Text of spaces alone passes this test and fails in parseNumber.
    if (text.empty()) return XMLDeserializationError::nodeHasNoValue();
    if (auto number = parseNumber<T>(text)) return *number;
    return XMLDeserializationError::typeConversionFailed(typeName, element);
}

// Unlike an element, an attribute with empty text gets the conversion error, because parseNumber
// rejects empty text.
template <class T>
Deserialized<T> numberFromAttribute(const XMLAttribute& attribute, const char* typeName) {
    if (auto number = parseNumber<T>(attribute.text)) return *number;
    return XMLDeserializationError::attributeDeserializationFailed(typeName, attribute);
}

} // namespace

// Cannot fail: empty text is returned as an empty string, where the number and bool readers report
// a missing value.
Deserialized<std::string> ElementDeserializer<std::string>::deserialize(const XMLElement& element) {
    return element.text();
}
Deserialized<std::string>
AttributeDeserializer<std::string>::deserialize(const XMLAttribute& attribute) {
    return attribute.text;
}
Deserialized<int> ElementDeserializer<int>::deserialize(const XMLElement& element) {
    return numberFromElement<int>(element, "Int");
}
Deserialized<int> AttributeDeserializer<int>::deserialize(const XMLAttribute& attribute) {
    return numberFromAttribute<int>(attribute, "Int");
}
Deserialized<double> ElementDeserializer<double>::deserialize(const XMLElement& element) {
    return numberFromElement<double>(element, "Double");
}
Deserialized<double> AttributeDeserializer<double>::deserialize(const XMLAttribute& attribute) {
    return numberFromAttribute<double>(attribute, "Double");
}
Deserialized<float> ElementDeserializer<float>::deserialize(const XMLElement& element) {
    return numberFromElement<float>(element, "Float");
}
Deserialized<float> AttributeDeserializer<float>::deserialize(const XMLAttribute& attribute) {
    return numberFromAttribute<float>(attribute, "Float");
}
Deserialized<bool> ElementDeserializer<bool>::deserialize(const XMLElement& element) {
    std::string text = element.text();
    if (text.empty()) return XMLDeserializationError::nodeHasNoValue();
    return parseBool(text);
}
// Has no error case: an empty or unrecognised attribute reads as false, whereas an empty element
// is an error.
Deserialized<bool> AttributeDeserializer<bool>::deserialize(const XMLAttribute& attribute) {
    return parseBool(attribute.text);
}

} // namespace treeloom
