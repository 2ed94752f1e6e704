#pragma once

// Typed access to one record kind. An Entry names its table and columns (schema()) and converts
// to and from a row (fromRow may take the row's texts); the translator converts between records
// and entries.

#include "daokit/Filter.h"
#include "daokit/RecordTranslator.h"
#include "daokit/Schema.h"
#include "daokit/Store.h"
#include "daokit/Transaction.h"

#include <async/Futures.h>
#include <async/Result.h>

#include <concepts>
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

// Typed store access for one record kind: records, not rows. Every call completes with its value
// or the store's error.
template <class Record, StoredEntry Entry> class RecordDAO {
public:
    using Translator = RecordTranslator<Record, Entry>;

    RecordDAO(std::shared_ptr<const Translator> translator, std::shared_ptr<Store> store)
        : translator_(std::move(translator)), store_(std::move(store)) {}

    // No filter: all. In store order (insertion order; a replaced record keeps its place). The
    // rows become records on the store's thread.
    async::Future<Result<std::vector<Record>>>
    fetch(std::optional<Filter> filter = std::nullopt) const {
        async::Promise<Result<std::vector<Record>>> promise;
        store_->fetch(Entry::schema(), std::move(filter))
            .onResult([promise, translator = translator_](const Result<std::vector<Row>>& rows) {
                if (!rows) return promise.resolve(rows.error());
                auto copy = rows.value();
                promise.resolve(records(*translator, copy));
            });
        return promise.future();
    }

    // Adds the records to the transaction: each replaces a stored record with its key.
    void put(Transaction& transaction, const std::vector<Record>& records) const {
        transaction.put(Entry::schema(), rows(records));
    }
    // Adds the removal of what the filter lets through (everything of the kind without one).
    void erase(Transaction& transaction, std::optional<Filter> filter = std::nullopt) const {
        transaction.erase(Entry::schema(), std::move(filter));
    }

    // One change, written on its own (see Store::write).
    async::Future<Result<Done>> persist(const std::vector<Record>& records) const {
        Transaction transaction;
        put(transaction, records);
        return store_->write(std::move(transaction));
    }
    async::Future<Result<Done>> erase(std::optional<Filter> filter = std::nullopt) const {
        Transaction transaction;
        erase(transaction, std::move(filter));
        return store_->write(std::move(transaction));
    }

    std::vector<Row> rows(const std::vector<Record>& records) const {
        std::vector<Row> out;
        out.reserve(records.size());
        for (const auto& r : records)
            out.push_back(translator_->entry(r).row());
        return out;
    }

    static std::vector<Record> records(const Translator& translator, std::vector<Row>& rows) {
        std::vector<Record> result;
        result.reserve(rows.size());
        for (auto& row : rows)
            result.push_back(translator.record(Entry::fromRow(std::move(row))));
        return result;
    }

    const std::shared_ptr<const Translator>& translator() const { return translator_; }
    const std::shared_ptr<Store>& store() const { return store_; }

private:
    std::shared_ptr<const Translator> translator_;
    std::shared_ptr<Store> store_;
};

} // namespace vesperholm::daokit
