#pragma once

#include <qxservice/platform/codec.h>

#include <limits>

namespace qxservice {

inline constexpr char kTypeIdName[] = "_t";

/// What typeIdOf() answers for a document that names no type.
inline constexpr int kTypeIdMissing = std::numeric_limits<int>::min();

/// Reads the fields that the document holds into the record, within the read under way.
void readFields(IData& record, const bson::BSONObj& document);
/// For the document that the element holds.
void readFields(IData& record, const bson::BSONElement& nested);

/// Appends the type id and then the fields. Only the compact form looks at `reference`.
void appendRecord(bson::BSONObjBuilder& builder, const IData& record, utils::BsonForm form,
                  const IData* reference = nullptr);

}  // namespace qxservice
