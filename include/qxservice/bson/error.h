#pragma once

#include <qxservice/export.h>

#include <stdexcept>
#include <string>

namespace bson {

/// What every operation of this namespace throws.
class QX_PLATFORM_API Error : public std::runtime_error {
public:
    enum Code : int {
        kDamaged = 1,  ///< The bytes are not a document, or are one of more than kMaxDocumentSize.
        kTooDeep = 2,  ///< Documents nest past kMaxDepth.
        kWrongType = 3,  ///< An element was asked for a value that it does not hold.
        kBuilderClosed = 4,  ///< A builder was used after its end, or while one nested in it was open.
        kOutOfMemory = 10000,
        kBufferLimit = 13548,  ///< A builder would grow past kMaxBufferSize.
    };

    Error(Code code, const std::string& message);
    ~Error() override;

    int code() const noexcept { return code_; }

private:
    Code code_;
};

}  // namespace bson
