#pragma once

// Typed values read from the tree. A type takes part by specialising ElementDeserializer,
// AttributeDeserializer or IndexerDeserializer; strings, int, double, float and bool come built in.

#include "treeloom/XMLIndexer.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace treeloom {

// Why a typed value could not be read from the tree: the kind of failure and what it concerns.
struct XMLDeserializationError {
    enum class Kind {
        implementationIsMissing,
        nodeIsInvalid,
        nodeHasNoValue,
        typeConversionFailed,
        attributeDoesNotExist,
        attributeDeserializationFailed
    };
    Kind kind = Kind::nodeHasNoValue;
    std::string subject; // the method, node, element or attribute, in text form
    std::string detail;  // the type name, or the missing attribute's name

    static XMLDeserializationError implementationIsMissing(std::string method);
    static XMLDeserializationError nodeIsInvalid(const XMLIndexer& node);
    static XMLDeserializationError nodeHasNoValue();
    static XMLDeserializationError typeConversionFailed(std::string type,
                                                        const XMLElement& element);
    static XMLDeserializationError attributeDoesNotExist(const XMLElement& element,
                                                         std::string attribute);
    static XMLDeserializationError attributeDeserializationFailed(std::string type,
                                                                  const XMLAttribute& attribute);
    std::string description() const;
};

// A value or the reason there is none.
template <class T> class Deserialized {
public:
    Deserialized(T value) : state_(std::move(value)) {}
    Deserialized(XMLDeserializationError error) : state_(std::move(error)) {}
    bool ok() const { return state_.index() == 0; }
    const T& value() const { return std::get<0>(state_); }
    T& value() { return std::get<0>(state_); }
    const XMLDeserializationError& error() const { return std::get<1>(state_); }

private:
    std::variant<T, XMLDeserializationError> state_;
};

// Reads a T from an element; specialise it to make a type readable (the default fails).
template <class T> struct ElementDeserializer {
    static Deserialized<T> deserialize(const XMLElement&) {
        return XMLDeserializationError::implementationIsMissing(
            "XMLElementDeserializable.deserialize(element: XMLElement)");
    }
};
// Reads a T from an attribute; specialise it to make a type readable (the default fails).
template <class T> struct AttributeDeserializer {
    static Deserialized<T> deserialize(const XMLAttribute&) {
        return XMLDeserializationError::implementationIsMissing(
            "XMLAttributeDeserializable(element: XMLAttribute)");
    }
};
// Reads a T from a whole indexer position, lists included; specialise it (the default fails).
template <class T> struct IndexerDeserializer {
    static Deserialized<T> deserialize(const XMLIndexer&) {
        return XMLDeserializationError::implementationIsMissing(
            "XMLIndexerDeserializable.deserialize(element: XMLIndexer)");
    }
};

#define TREELOOM_BUILTIN_VALUE(T)                                                                  \
    template <> struct ElementDeserializer<T> {                                                    \
        static Deserialized<T> deserialize(const XMLElement& element);                             \
    };                                                                                             \
    template <> struct AttributeDeserializer<T> {                                                  \
        static Deserialized<T> deserialize(const XMLAttribute& attribute);                         \
    };
TREELOOM_BUILTIN_VALUE(std::string)
TREELOOM_BUILTIN_VALUE(int)
TREELOOM_BUILTIN_VALUE(double)
TREELOOM_BUILTIN_VALUE(float)
TREELOOM_BUILTIN_VALUE(bool)
#undef TREELOOM_BUILTIN_VALUE

// The value of the one element the indexer stands on.
template <class T> Deserialized<T> value(const XMLIndexer& indexer) {
    XMLIndexer current = indexer.read();
    if (auto element = current.element()) return ElementDeserializer<T>::deserialize(*element);
    return XMLDeserializationError::nodeIsInvalid(current);
}

// Nothing where the indexer stands on no single element.
template <class T> Deserialized<std::optional<T>> optionalValue(const XMLIndexer& indexer) {
    auto element = indexer.element();
    if (!element) return std::optional<T>();
    auto result = ElementDeserializer<T>::deserialize(*element);
    if (!result.ok()) return result.error();
    return std::optional<T>(std::move(result.value()));
}

// One value per element of the indexer; none for an error.
template <class T> Deserialized<std::vector<T>> values(const XMLIndexer& indexer) {
    std::vector<T> out;
    for (const auto& item : indexer.all()) {
        auto result = ElementDeserializer<T>::deserialize(*item.element());
        if (!result.ok()) return result.error();
        out.push_back(std::move(result.value()));
    }
    return out;
}

template <class T>
Deserialized<T> attributeValue(const XMLIndexer& indexer, const std::string& attribute) {
    XMLIndexer current = indexer.read();
    auto element = current.element();
    if (!element) return XMLDeserializationError::nodeIsInvalid(current);
    const XMLAttribute* found = element->attribute(attribute);
    if (!found) return XMLDeserializationError::attributeDoesNotExist(*element, attribute);
    return AttributeDeserializer<T>::deserialize(*found);
}

template <class T>
Deserialized<std::optional<T>> optionalAttributeValue(const XMLIndexer& indexer,
                                                      const std::string& attribute) {
    auto element = indexer.element();
    const XMLAttribute* found = element ? element->attribute(attribute) : nullptr;
    if (!found) return std::optional<T>();
    auto result = AttributeDeserializer<T>::deserialize(*found);
    if (!result.ok()) return result.error();
    return std::optional<T>(std::move(result.value()));
}

// A stream is read first, so its steps never outlive the call.
template <class T> Deserialized<T> indexerValue(const XMLIndexer& indexer) {
    return IndexerDeserializer<T>::deserialize(indexer.read());
}

} // namespace treeloom
