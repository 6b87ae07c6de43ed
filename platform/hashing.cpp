#include <qxservice/platform/hashing.h>

#include <boost/crc.hpp>

#include <array>
#include <span>

namespace qxservice {
namespace {

using CrcTable = std::array<unsigned long long, 256>;

// Boost.CRC supplies the table only. To continue from a seed it would reverse 64 bits one by one, which takes longer
// than hashing a typical key value.
CrcTable makeCrcTable() {
    constexpr unsigned long long kPolynomial = 0x42F0E1EBA9EA3693;
    CrcTable table;
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        boost::crc_optimal<64, kPolynomial, 0, 0, true, true> crc;
        crc.process_byte(static_cast<unsigned char>(byte));
        table[byte] = crc.checksum();
    }
    return table;
}

}  // namespace

const std::string KEY_SPLITTER = "____";

unsigned long long crc64(unsigned long long seed, const void* bytes, std::size_t size) {
    static const CrcTable table = makeCrcTable();
    unsigned long long remainder = ~seed;
    for (const unsigned char byte : std::span(static_cast<const unsigned char*>(bytes), size)) {
        remainder = table[(remainder ^ byte) & 0xFF] ^ (remainder >> 8);
    }
    return ~remainder;
}

}  // namespace qxservice
