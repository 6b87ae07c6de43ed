/*
 * Registers the record modules, creates filled records and tracks how the live counts move.
 */
#include "support/registry.h"

#include <qxservice/records.h>

#include <stdexcept>
#include <string>

namespace qxservice::test {

void registerAllModules() {
    regist_BaseRecords();
    regist_ClientTraderCommon();
    regist_CreditStructs();
    regist_InterBankCommon();
    regist_ItsmStructs();
    regist_LzrPbCommon();
    regist_MonitorStructs();
    regist_RecordsPlus2();
    regist_RiskControlCommon();
    regist_StockOptionCommon();
}

IDataPtr filled(int typeId, const bson::BSONObj& document) {
    const IDataPtr record = TypeManager::instance()->create(typeId);
    // An unknown id throws here, so callers need not check for null.
    if (!record) throw std::invalid_argument("no type " + std::to_string(typeId));
    record->bsonValueFromObj(document);
    return record;
}

// start_ is still empty during this call, so the changes it returns are the absolute counts.
CountWatch::CountWatch() { start_ = changes(); }

Counts CountWatch::changes() const {
    Counts moved;
    for (const int typeId : TypeManager::instance()->typeIds()) {
        const auto start = start_.find(typeId);
        // A type absent from start_ stood at zero. A count that went from 3 to 5 gives 2.
        const long long change = utils::ObjCounter::count(typeId) - (start == start_.end() ? 0 : start->second);
        if (change != 0) moved[typeId] = change;
    }
    return moved;
}

}  // namespace qxservice::test
