/*
 * Checks the log and key texts of credit records against literal strings, by reading a document
 * into a type and comparing what the record gives.
 */
#include <qxservice/credit.h>

#include "support/expectations.h"

namespace qxservice::test {
namespace {

// Doubles are logged with six significant digits, so 1234567.0 becomes 1.23457e+06. The status 32
// and the interest 1.79769e+308 are not in the document: they are the defaults of fields left
// unset.
TEST(Credit, LogTexts) {
    expectLogTexts({
        {CStkCompacts::kTypeId,
         "{" + kAccountField + R"(, 'm_strExchangeID': 'SH', 'm_strInstrumentID': '600000', 'm_nOpenDate': 20260105,
           'm_strCompactId': 'C1', 'm_dEntrustPrice': 9.5, 'm_nEntrustVol': 1, 'm_nBusinessVol': 2,
           'm_eCompactType': 48, 'm_dRealCompactBalance': 1234567.0, 'm_nRealCompactVol': 3, 'm_dRealCompactFare': 4,
           'm_dRealCompactInterest': 5, 'm_dRepaidInterest': 6, 'm_nRepaidVol': 7, 'm_dRepaidBalance': 8})",
         "m_accountInfo [m_nBrokerType:3,m_nPlatformID:7,m_strBrokerID:B,m_strAccountID:A,]m_strExchangeID:SH,"
         "m_strInstrumentID:600000,m_nOpenDate:20260105,m_strCompactId:C1,m_dEntrustPrice:9.5,m_nEntrustVol:1,"
         "m_nBusinessVol:2,m_eCompactType:48,m_eCompactStatus:32,m_dRealCompactBalance:1.23457e+06,"
         "m_nRealCompactVol:3,m_dRealCompactFare:4,m_dRealCompactInterest:5,m_dRepaidInterest:6,m_nRepaidVol:7,"
         "m_dRepaidBalance:8,m_dCompactInterest:1.79769e+308,"},
        // A derived type logs what its base logs, and none of its own fields.
        {CCreditAccountDetail::kTypeId, "{'m_dBalance': 1, 'm_dAvailable': 2, 'm_dFrozenCash': 3, 'm_dFinDebt': 4}",
         "m_dBalance:1,m_dAvailable:2,m_dFrozenCash:3,"},
    });
}

// The type fixes the order of the parts, not the document: the account is given first in the last
// row, yet its own four-part key ends the text. The 48 of CCreditSloCode is a default.
TEST(Credit, KeyTexts) {
    expectKeyTexts({
        {CStkSubjects::kTypeId, "{}", "0________________"},
        {CCreditSloCode::kTypeId, "{'m_strExchangeID': 'SH', 'm_strInstrumentID': 'X'}", "____SH____X____48"},
        {CCreditAccountDetail::kTypeId, "{" + kAccountField + "}", "3____7____B____A"},
        {CStkUnClosedCompactsStatics::kTypeId,
         "{" + kAccountField +
             ", 'm_strExchangeID': 'SH', 'm_strInstrumentID': 'X', 'm_eCompactType': 1, 'm_eCashgroupProp': 2}",
         "SH____X____1____2____3____7____B____A"},
    });
    // The static forms know no account here, so they stay empty and 0 where a record has a key.
    EXPECT_EQ(CCreditAccountDetail::genKey(), "");
    EXPECT_EQ(CCreditAccountDetail::genHashKey(), 0U);
}

}  // namespace
}  // namespace qxservice::test
