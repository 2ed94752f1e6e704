#pragma once

// The one way a call says it failed: a value, or an error with a kind and a message. Every record
// and store call answers with one, and so do the readers of files from outside (a story, a
// database at launch); nothing answers "nothing" for a failure, and no library ends the program
// over one.

#include <string>
#include <utility>
#include <variant>

namespace vesperholm {

// The value of a result that carries none.
using Done = std::monostate;

class Error {
public:
    enum class Kind {
        locked,      // another connection or program holds it
        full,        // no space is left
        readOnly,    // it cannot be written (permissions, a read-only folder or file system)
        unavailable, // it cannot be reached or opened (a missing folder, an I/O error)
        damaged,     // what is there is broken: corrupt, no database, not the expected layout
        invalid,     // the input or the request makes no sense (a bad story file, a bad filter)
        gone,        // the service closed before it could answer
    };

    Error(Kind kind, std::string message) : kind_(kind), message_(std::move(message)) {}

    Kind kind() const { return kind_; }
    const std::string& message() const { return message_; }
    // A failure of the surroundings that may clear by itself: worth waiting out and trying again.
    bool mayClear() const {
        return kind_ == Kind::locked || kind_ == Kind::full || kind_ == Kind::readOnly ||
               kind_ == Kind::unavailable;
    }
    // "locked", "full", …: for log lines and tests.
    static const char* name(Kind kind);

    bool operator==(const Error&) const = default;

private:
    Kind kind_;
    std::string message_;
};

inline const char* Error::name(Kind kind) {
    switch (kind) {
    case Kind::locked:
        return "locked";
    case Kind::full:
        return "full";
    case Kind::readOnly:
        return "read-only";
    case Kind::unavailable:
        return "unavailable";
    case Kind::damaged:
        return "damaged";
    case Kind::invalid:
        return "invalid";
    case Kind::gone:
        return "gone";
    }
    return "unknown";
}

template <class T> class [[nodiscard]] Result {
public:
    Result(T value) : content_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : content_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return content_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok(); anything else is a programming error.
    const T& value() const& { return std::get<0>(content_); }
    T& value() & { return std::get<0>(content_); }
    T&& value() && { return std::get<0>(std::move(content_)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    // Only when !ok().
    const Error& error() const { return std::get<1>(content_); }

    // The value, or the error carried on as a result of another type.
    template <class F> auto map(F f) const -> Result<decltype(f(std::declval<const T&>()))> {
        if (!ok()) return error();
        return f(value());
    }

private:
    std::variant<T, Error> content_;
};

} // namespace vesperholm
