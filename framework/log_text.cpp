/*
 * Writes a record's log text while a NestingLevel is held for the call.
 */
#include <qxservice/framework/log_text.h>

#include "platform/nesting.h"

namespace qxservice::detail {

void logRecord(bson::StringBuilder& out, const IData& record) {
    const NestingLevel level;
    record.toLogStream(out);
}

}  // namespace qxservice::detail
