#pragma once

#include <qxservice/export.h>

#include <array>

namespace qxservice {

using FieldIndexNames = std::array<char[4], 100>;

/// The names "0" to "99" of the compact form, ready made.
QX_PLATFORM_API const FieldIndexNames& fieldIndexNames();

/// The compact name of any position: its decimal text.
class QX_PLATFORM_API IndexName {
public:
    /// Throws std::out_of_range for a negative index.
    explicit IndexName(int index);

    const char* c_str() const { return text_; }

private:
    char text_[sizeof "2147483647"];
};

}  // namespace qxservice
