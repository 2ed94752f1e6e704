#pragma once

#include <utility>
#include <vector>

namespace treeloom {

// A last-in, first-out list; the parsers keep their open elements on one.
template <class T> struct Stack {
    std::vector<T> items;

    void push(T item) { items.push_back(std::move(item)); }
    void drop() {
        if (!items.empty()) items.pop_back();
    }
    T& top() { return items.back(); }
    const T& top() const { return items.back(); }
    bool empty() const { return items.empty(); }
    std::size_t size() const { return items.size(); }
    void removeAll() { items.clear(); }
};

} // namespace treeloom
