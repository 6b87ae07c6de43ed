#pragma once

// A type with log text overrides toLogStream() and lists the fields that it shows:
//
//     bson::StringBuilder& CPriceAlert::toLogStream(bson::StringBuilder& out) const {
//         QX_LOG(m_strInstrumentID);
//         logField(out, "price", m_dPrice);
//         return out;
//     }

#include <qxservice/bson/string_builder.h>
#include <qxservice/framework/field_types.h>

#include <string_view>

namespace qxservice {
namespace detail {

QX_PLATFORM_API void logRecord(bson::StringBuilder& out, const IData& record);

/// Appends a value and its comma. An empty pointer appends neither, unless it is the value of a pair.
template <class T>
void logItem(bson::StringBuilder& out, const T& item) {
    if constexpr (RecordPtr<T>) {
        if (item) logItem(out, *item);
    } else if constexpr (Record<T>) {
        logRecord(out, item);
        out << ',';
    } else if constexpr (Pair<T>) {
        out << item.first << ':';
        if constexpr (RecordPtr<typename T::second_type>) {
            // Keeps the comma, so that the next key stands apart.
            if (!item.second) {
                out << ',';
                return;
            }
        }
        logItem(out, item.second);
    } else if constexpr (Enum<T>) {
        out << static_cast<int>(item) << ',';
    } else {
        out << item << ',';
    }
}

}  // namespace detail

/// Appends one field in the form of its kind. Texts go in unescaped, and booleans as 0 or 1.
///
///     number, text      name:value,
///     record pointer    name [text]          nothing if it is empty
///     vector            name[item,item,]     nothing if it is empty
///     map               name[key:value,]     nothing if it is empty; an empty pointer as key:,
///     embedded record   text                 without its name
template <class T>
void logField(bson::StringBuilder& out, std::string_view name, const T& value) {
    if constexpr (detail::Record<T>) {
        detail::logRecord(out, value);
    } else if constexpr (detail::RecordPtr<T>) {
        if (!value) return;
        detail::logRecord(out << name << " [", *value);
        out << ']';
    } else if constexpr (detail::Collection<T>) {
        if (value.empty()) return;
        out << name << '[';
        for (const auto& item : value) detail::logItem(out, item);
        out << ']';
    } else {
        detail::logItem(out << name << ':', value);
    }
}

}  // namespace qxservice

/// Logs a member under its own name, into the builder `out`.
#define QX_LOG(member) ::qxservice::logField(out, #member, member)
