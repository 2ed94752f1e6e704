#pragma once

// What the services do to a store's answer before handing it on.

#include <async/Futures.h>

#include <algorithm>
#include <vector>

namespace vesperholm::records {

// Oldest first; equal dates keep the store's order.
template <class Record> void sortByCreation(std::vector<Record>& records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.createDate < b.createDate; });
}

template <class Record> std::vector<Record> byCreation(std::vector<Record> records) {
    sortByCreation(records);
    return records;
}

// The store's answer adapted on the thread that delivers it, so that the caller's own handler is
// the only hop to its thread. Only a success is forwarded.
template <class T, class F> auto adapted(const async::Future<T>& future, F adapt) {
    using R = std::invoke_result_t<F, const T&>;
    async::Promise<R> promise;
    future.onResult(
        [promise, adapt = std::move(adapt)](const T& value) { promise.resolve(adapt(value)); });
    return promise.future();
}

} // namespace vesperholm::records
