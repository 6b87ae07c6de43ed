// A host that links only the platform library, and loads the records library at run time.

#include <qxservice/baserecords.h>
#include <qxservice/framework/schema.h>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace qxservice::test {
namespace {

using RegistrationFunction = int (*)();

#ifdef _WIN32
HMODULE load(const char* path) { return LoadLibraryA(path); }
void* lookUp(HMODULE library, const char* name) { return reinterpret_cast<void*>(GetProcAddress(library, name)); }
#else
void* load(const char* path) { return dlopen(path, RTLD_NOW | RTLD_LOCAL); }
void* lookUp(void* library, const char* name) { return dlsym(library, name); }
#endif

TEST(Loading, FindsTheModulesByNameAndSharesOneRegistryAndOneCounter) {
    const TypeManager& registry = *TypeManager::instance();
    const auto library = load(QX_RECORDS_LIBRARY);
    ASSERT_TRUE(library);
    EXPECT_TRUE(registry.typeIds().empty());

    regist_BaseRecords();
    // Every type is blamed on the function that registers it, when a type derived from it comes too early.
    for (const int typeId : registry.typeIds()) EXPECT_STREQ(detail::registrationOf(typeId), "regist_BaseRecords");
    const struct {
        const char* name;
        std::size_t types;
        int firstId;
    } modules[] = {
        {"regist_StockOptionCommon", 64, 2701},  {"regist_ClientTraderCommon", 41, 7101},
        {"regist_CreditStructs", 13, 13901},     {"regist_InterBankCommon", 3, 22902},
        {"regist_ItsmStructs", 183, 12201},      {"regist_LzrPbCommon", 3, 2401},
        {"regist_MonitorStructs", 24, 14500},    {"regist_RecordsPlus2", 44, 9001},
        {"regist_RiskControlCommon", 78, 23401},
    };
    for (const auto& [name, types, firstId] : modules) {
        SCOPED_TRACE(name);
        const std::size_t before = registry.typeIds().size();
        const auto registerModule = reinterpret_cast<RegistrationFunction>(lookUp(library, name));
        ASSERT_TRUE(registerModule);
        EXPECT_EQ(registerModule(), 0);
        const std::vector<int> typeIds = registry.typeIds();
        ASSERT_EQ(typeIds.size(), before + types);
        EXPECT_EQ(typeIds[before], firstId);
        for (std::size_t i = before; i < typeIds.size(); ++i) EXPECT_STREQ(detail::registrationOf(typeIds[i]), name);
    }

    // A credit account is counted in the records library, and its base part in the platform library.
    const long long basesBefore = utils::ObjCounter::count(CAccountDetail::kTypeId);
    IDataPtr account = registry.create(13903);
    EXPECT_TRUE(boost::dynamic_pointer_cast<CAccountDetail>(account));
    EXPECT_EQ(utils::ObjCounter::count(13903), 2);
    EXPECT_EQ(utils::ObjCounter::count(CAccountDetail::kTypeId), basesBefore + 1);
    account.reset();
    EXPECT_EQ(utils::ObjCounter::count(13903), 1);
}

}  // namespace
}  // namespace qxservice::test
