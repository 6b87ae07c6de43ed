#include <qxservice/framework/field_io.h>

namespace qxservice {

void readPair(const bson::BSONElement& element, std::pair<int, int>& pair) {
    if (element.type() != bson::BSONType::kArray) return;
    const std::vector<bson::ArrayItem> items = element.Array();
    if (items.empty() || items.back().position != 1) return;
    for (const auto& [position, item] : items) readValue(item, position == 0 ? pair.first : pair.second);
}

}  // namespace qxservice
