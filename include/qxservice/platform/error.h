#pragma once

#include <qxservice/export.h>

#include <boost/shared_ptr.hpp>

#include <exception>
#include <string>

namespace utils {

/// A failure as services report it to each other, inside records.
class QX_PLATFORM_API QXError : public std::exception {
public:
    int m_nErrorID = 0;
    std::string m_strErrorMsg;

    QXError() = default;
    QXError(int id, std::string message);

    const char* what() const noexcept override;
};

using QXErrorPtr = boost::shared_ptr<QXError>;

}  // namespace utils
