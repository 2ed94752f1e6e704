#include "text/LatinText.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <mutex>

namespace vesperholm::text {

namespace {

std::optional<icu::UnicodeString> decoded(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = int32_t(text.size());
    if (text.size() > std::size_t(INT32_MAX)) return std::nullopt;
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) return std::nullopt;
    }
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), length));
}

std::optional<std::string> encoded(const icu::UnicodeString& text) {
    if (text.isBogus()) return std::nullopt;
    std::string out;
    text.toUTF8String(out);
    return out;
}

// ICU's transliterator and break iterator keep per-call state, so each is shared behind its own
// lock. Clones per thread were slower: clones of the rule-based transliterators share their rule
// data under one ICU-wide lock, so two threads on clones contend there anyway.
class IcuLatinText final : public LatinText {
public:
    IcuLatinText() {
        UErrorCode status = U_ZERO_ERROR;
        toLatin_.reset(icu::Transliterator::createInstance("Any-Latin", UTRANS_FORWARD, status));
        if (U_FAILURE(status)) toLatin_.reset();
        status = U_ZERO_ERROR;
        nfd_ = icu::Normalizer2::getNFDInstance(status);
        if (U_FAILURE(status)) nfd_ = nullptr;
        status = U_ZERO_ERROR;
        nfc_ = icu::Normalizer2::getNFCInstance(status);
        if (U_FAILURE(status)) nfc_ = nullptr;
        status = U_ZERO_ERROR;
        graphemes_.reset(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) graphemes_.reset();
    }

    std::optional<std::string> toLatin(std::string_view text) const override {
        auto unicode = decoded(text);
        if (!unicode || !toLatin_) return std::nullopt;
        {
            std::lock_guard lock(toLatinMutex_);
            toLatin_->transliterate(*unicode);
        }
        return encoded(*unicode);
    }

    // Normalizer2 instances are immutable and thread-safe, and much faster than the equivalent
    // transform "NFD; [:M:] Remove; NFC".
    std::optional<std::string> withoutMarks(std::string_view text) const override {
        auto unicode = decoded(text);
        if (!unicode || !nfd_ || !nfc_) return std::nullopt;
        UErrorCode status = U_ZERO_ERROR;
        icu::UnicodeString decomposed = nfd_->normalize(*unicode, status);
        if (U_FAILURE(status)) return std::nullopt;
        icu::UnicodeString bare;
        for (int32_t i = 0; i < decomposed.length();) {
            UChar32 c = decomposed.char32At(i);
            if (!(U_GET_GC_MASK(c) & U_GC_M_MASK)) bare.append(c);
            i += U16_LENGTH(c);
        }
        icu::UnicodeString composed = nfc_->normalize(bare, status);
        if (U_FAILURE(status)) return std::nullopt;
        return encoded(composed);
    }

    std::optional<std::size_t> graphemeCount(std::string_view text) const override {
        auto unicode = decoded(text);
        if (!unicode || !graphemes_) return std::nullopt;
        std::lock_guard lock(graphemesMutex_);
        graphemes_->setText(*unicode);
        std::size_t count = 0;
        graphemes_->first();
        while (graphemes_->next() != icu::BreakIterator::DONE)
            ++count;
        // The iterator keeps a reference: leave it on a string that outlives the call.
        graphemes_->setText(empty_);
        return count;
    }

private:
    std::unique_ptr<icu::Transliterator> toLatin_;
    const icu::Normalizer2* nfd_ = nullptr;
    const icu::Normalizer2* nfc_ = nullptr;
    std::unique_ptr<icu::BreakIterator> graphemes_;
    const icu::UnicodeString empty_;
    mutable std::mutex toLatinMutex_;
    mutable std::mutex graphemesMutex_;
};

} // namespace

std::shared_ptr<const LatinText> icuLatinText() {
    static const std::shared_ptr<const LatinText> shared = std::make_shared<IcuLatinText>();
    return shared;
}

} // namespace vesperholm::text
