// Documents that ask for far more than their own bytes, on the records whose fields make the most of each item.

#include <qxservice/records.h>

#include "support/expectations.h"
#include "support/samples.h"

namespace qxservice::test {
namespace {

#ifdef QX_SANITIZED
constexpr std::size_t kLargeDocument = 512 << 10;
#else
constexpr std::size_t kLargeDocument = 16 << 20;
#endif

TEST(Budget, HoldsForTheCostliestItems) {
    // Each null is a whole futures account configuration.
    const int userInfo = CGetUserInfoResp::kTypeId;
    EXPECT_FALSE(acceptedAndWrittenBack(userInfo, longArray(userInfo, "m_accountConfig", kNullItem, 90'000)));
    EXPECT_FALSE(acceptedAndWrittenBack(userInfo, longArray(userInfo, "m_accountConfig", kNullItem, kLargeDocument)));

    // Each item names the type whose start values write the most.
    const std::string costliest = typedItem(CGlobalRCConfig::kTypeId);
    const int query = CItsmQueryDataReq::kTypeId;
    EXPECT_TRUE(acceptedAndWrittenBack(query, longArray(query, "m_datas", costliest, 4'096)));
    EXPECT_FALSE(acceptedAndWrittenBack(query, longArray(query, "m_datas", costliest, kLargeDocument)));
}

}  // namespace
}  // namespace qxservice::test
