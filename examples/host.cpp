/*
 * Registers two modules, fills a record, passes it through BSON bytes into a second record and
 * exits with 0 if the two are equal.
 */
#include <qxservice/credit.h>

#include <iostream>

int main() {
    using namespace qxservice;
    regist_BaseRecords();
    // Must precede create(13902), since that id is in the range 13901 to 13918 which this call
    // registers.
    regist_CreditStructs();

    const auto debt = boost::dynamic_pointer_cast<CStkCompacts>(TypeManager::instance()->create(13902));
    debt->m_strExchangeID = "SH";
    debt->m_strInstrumentID = "600000";
    debt->m_nOpenDate = 20260105;
    debt->m_strEntrustNo = "42";
    const bson::BSONObj sent = debt->toBsonWithBson();

    CStkCompacts received;
    received.bsonValueFromObj(bson::BSONObj::fromBytes(sent.objdata(), static_cast<std::size_t>(sent.objsize())));

    bson::StringBuilder key;
    std::cout << "key: " << received.toStream(key).str() << "\nlog: " << received.toLog() << '\n';
    return received == *debt ? 0 : 1;
}
