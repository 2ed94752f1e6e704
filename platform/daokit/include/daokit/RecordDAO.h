#pragma once

// Typed access to one record kind. An Entry names its table and columns (schema()) and converts
// to and from a row (fromRow may take the row's texts); the translator converts between records
// and entries.

#include "daokit/Filter.h"
#include "daokit/RecordTranslator.h"
#include "daokit/Schema.h"
#include "daokit/Store.h"

#include <async/Futures.h>

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vesperholm::daokit {

template <class E>
concept StoredEntry = requires(const E& entry, Row row) {
    { E::schema() } -> std::convertible_to<const Schema&>;
    { entry.row() } -> std::convertible_to<Row>;
    { E::fromRow(std::move(row)) } -> std::convertible_to<E>;
};

// Typed store access for one record kind: persist, fetch and erase records, not rows.
template <class Record, StoredEntry Entry> class RecordDAO {
public:
    using Translator = RecordTranslator<Record, Entry>;
    // Puts fetched records in the order a caller wants, on the store's thread, before they are
    // handed over.
    using Arrangement = std::function<void(std::vector<Record>&)>;

    RecordDAO(std::shared_ptr<const Translator> translator, std::shared_ptr<Store> store)
        : translator_(std::move(translator)), store_(std::move(store)) {}

    // True once stored; a record whose id is stored replaces it.
    async::Future<bool> persist(const std::vector<Record>& records) const {
        async::Promise<bool> promise;
        store_->persist(Entry::schema(), rows(records), [promise] { promise.resolve(true); });
        return promise.future();
    }

    // As persist, but a failed write answers false instead of never (the store has warned).
    async::Future<bool> persistOrFail(const std::vector<Record>& records) const {
        async::Promise<bool> promise;
        store_->persist(
            Entry::schema(), rows(records), [promise] { promise.resolve(true); },
            [promise] { promise.resolve(false); });
        return promise.future();
    }

    // No filter: all. In store order unless arranged otherwise.
    async::Future<std::vector<Record>> fetch(std::optional<Filter> filter = std::nullopt,
                                             Arrangement arrange = nullptr) const {
        async::Promise<std::vector<Record>> promise;
        store_->fetch(Entry::schema(), std::move(filter),
                      [promise, convert = arranged(std::move(arrange))](std::vector<Row> rows) {
                          promise.resolve(convert(rows));
                      });
        return promise.future();
    }

    // As fetch, at once on the caller's thread; empty after a failure.
    std::vector<Record> fetchNow(const std::optional<Filter>& filter = std::nullopt) const {
        return fetchNowOrFail(filter).value_or(std::vector<Record>());
    }

    // As fetchNow, but a failed read answers nothing: a store that cannot be read is not empty.
    std::optional<std::vector<Record>>
    fetchNowOrFail(const std::optional<Filter>& filter = std::nullopt) const {
        auto rows = store_->fetchNow(Entry::schema(), filter);
        if (!rows) return std::nullopt;
        return records(*translator_, *rows);
    }

    // As fetch, but a failed read answers nothing instead of never (the store has warned).
    async::Future<std::optional<std::vector<Record>>>
    fetchOrFail(std::optional<Filter> filter = std::nullopt, Arrangement arrange = nullptr) const {
        async::Promise<std::optional<std::vector<Record>>> promise;
        store_->fetch(
            Entry::schema(), std::move(filter),
            [promise, convert = arranged(std::move(arrange))](std::vector<Row> rows) {
                promise.resolve(convert(rows));
            },
            [promise] { promise.resolve(std::nullopt); });
        return promise.future();
    }

    // As erase, but a failed write answers false instead of never (the store has warned).
    async::Future<bool> eraseOrFail(std::optional<Filter> filter = std::nullopt) const {
        async::Promise<bool> promise;
        store_->erase(
            Entry::schema(), std::move(filter), [promise] { promise.resolve(true); },
            [promise] { promise.resolve(false); });
        return promise.future();
    }

    // No filter: every record of this kind.
    async::Future<bool> erase(std::optional<Filter> filter = std::nullopt) const {
        async::Promise<bool> promise;
        store_->erase(Entry::schema(), std::move(filter), [promise] { promise.resolve(true); });
        return promise.future();
    }

    const std::shared_ptr<Store>& store() const { return store_; }

private:
    std::vector<Row> rows(const std::vector<Record>& records) const {
        std::vector<Row> out;
        out.reserve(records.size());
        for (const auto& r : records)
            out.push_back(translator_->entry(r).row());
        return out;
    }

    // Turns fetched rows into records in the caller's order, on the store's thread.
    std::function<std::vector<Record>(std::vector<Row>&)> arranged(Arrangement arrange) const {
        return [translator = translator_, arrange = std::move(arrange)](std::vector<Row>& rows) {
            auto result = records(*translator, rows);
            if (arrange) arrange(result);
            return result;
        };
    }

    static std::vector<Record> records(const Translator& translator, std::vector<Row>& rows) {
        std::vector<Record> result;
        result.reserve(rows.size());
        for (auto& row : rows)
            result.push_back(translator.record(Entry::fromRow(std::move(row))));
        return result;
    }

    std::shared_ptr<const Translator> translator_;
    std::shared_ptr<Store> store_;
};

} // namespace vesperholm::daokit
