#pragma once

// Compares two values of any field type in place, all the way down, and so gives the answer that comparing what both
// write would give: records by their fields, pointers by their pointees, containers item by item.

#include <qxservice/framework/field_types.h>
#include <qxservice/platform/values.h>

#include <boost/range/adaptor/filtered.hpp>
#include <boost/range/algorithm/equal.hpp>

#include <algorithm>

namespace qxservice::detail {

template <class T>
concept ValuePtrVector = Vector<T> && ValuePtr<typename T::value_type>;

template <class T>
bool isSameValue(const T& a, const T& b) {
    if constexpr (ValuePtrVector<T>) {
        // An empty one leaves no trace in BSON, so it takes no part here either.
        const auto present = [](const auto& item) { return item != nullptr; };
        return boost::range::equal(a | boost::adaptors::filtered(present), b | boost::adaptors::filtered(present),
                                   [](const auto& x, const auto& y) { return isSameValue(*x, *y); });
    } else if constexpr (Collection<T>) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const auto& x, const auto& y) { return isSameValue(x, y); });
    } else if constexpr (Pair<T>) {  // A map's entries too.
        return isSameValue(a.first, b.first) && isSameValue(a.second, b.second);
    } else if constexpr (Record<T>) {
        return a.isEqual(&b);
    } else if constexpr (RecordPtr<T>) {
        return a == b || (a && b && a->isEqual(b.get()));
    } else if constexpr (std::same_as<T, utils::QXErrorPtr>) {
        return a == b || (a && b && a->m_nErrorID == b->m_nErrorID && a->m_strErrorMsg == b->m_strErrorMsg);
    } else {
        return isEqual(a, b);
    }
}

}  // namespace qxservice::detail
