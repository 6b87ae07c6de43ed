#pragma once

#include <qxservice/platform.h>

namespace qxservice::test {

/// A record of that type in the named form, in which no field at any depth has its start value and no two numbers or
/// texts are alike. It is made from the schema's type texts, without any parser.
bson::BSONObj sampleOf(int typeId);

}  // namespace qxservice::test
