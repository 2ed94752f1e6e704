#pragma once

#include <records/Message.h>
#include <text/LatinText.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vesperholm {

// How long Robert types a message and how long the player gets to read offered answers, in
// seconds.
class TimeDistanceProtocol {
public:
    virtual ~TimeDistanceProtocol() = default;
    // 0.4 to 8.0 s: an eighth of a second per symbol; 15 symbols when the text cannot be counted.
    virtual double messageDistance(const Message& message) const = 0;
    // 6.0 to 20.0 s: a fifth of a second per symbol of all answers; uncountable texts add nothing.
    virtual double answersDistance(const std::vector<Message>& messages) const = 0;
};

// Stateless; safe from any thread as far as its text tools are. The arithmetic is 32-bit floating
// point, widened to double only at the end, so that the delays round as they are defined to.
class TimeDistance final : public TimeDistanceProtocol {
public:
    explicit TimeDistance(std::shared_ptr<const text::LatinText> text = text::icuLatinText());

    double messageDistance(const Message& message) const override;
    double answersDistance(const std::vector<Message>& messages) const override;

    // User-perceived characters of the text in Latin script without diacritics; nothing when a
    // transform fails.
    std::optional<std::int64_t> countSymbols(const std::string& text) const;

private:
    std::shared_ptr<const text::LatinText> text_;
};

} // namespace vesperholm
