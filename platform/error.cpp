#include <qxservice/platform/error.h>

#include <utility>

namespace utils {

QXError::QXError(int id, std::string message) : m_nErrorID(id), m_strErrorMsg(std::move(message)) {}

const char* QXError::what() const noexcept { return m_strErrorMsg.c_str(); }

}  // namespace utils
