#pragma once

#include <qxservice/export.h>

#include <cstddef>
#include <string>

namespace qxservice {

/// What stands between two values of a key text. Key hashes use the same four bytes, so equal key texts have equal
/// hashes.
extern QX_PLATFORM_API const std::string KEY_SPLITTER;

/// CRC-64/XZ, continued from `seed`. Seed 0 starts a chain, and a chain of calls equals one call on the joined bytes.
extern "C" QX_PLATFORM_API unsigned long long crc64(unsigned long long seed, const void* bytes, std::size_t size);

}  // namespace qxservice
