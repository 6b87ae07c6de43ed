/*
 * Pairs an error's Code with the message that std::runtime_error holds.
 */
#include <qxservice/bson/error.h>

namespace bson {

Error::Error(Code code, const std::string& message) : std::runtime_error(message), code_(code) {}

Error::~Error() = default;

}  // namespace bson
