#include <qxservice/bson/buffer.h>
#include <qxservice/platform/codec.h>
#include <qxservice/platform/read_budget.h>
#include <qxservice/platform/struct_des.h>
#include <qxservice/platform/type_manager.h>

#include <algorithm>
#include <string>

#include "platform/nesting.h"
#include "platform/thread_state.h"

namespace qxservice {
namespace {

constexpr char kWriteLimit[] = "make records that write";

[[noreturn]] void throwOver(const char* what, std::size_t limit) {
    throw ReadBudgetExceeded("the read would " + std::string(what) + " more than " + std::to_string(limit) + " bytes");
}

}  // namespace

namespace detail {

ReadScope::ReadScope(const bson::BSONObj& document) : opened_(nullptr) {
    ReadBudget& budget = ThreadState::current().read;
    if (budget.open) return;
    const auto documentSize = static_cast<std::size_t>(document.objsize());
    if (documentSize > bson::kMaxBufferSize) throwOver(kWriteLimit, bson::kMaxBufferSize);
    const std::size_t memory = std::max(kMinReadMemory, kReadMemoryPerByte * documentSize);
    budget = ReadBudget{
        .open = true,
        .form = ReadForm::kUndecided,
        .writtenLeft = bson::kMaxBufferSize - documentSize,
        .memoryLeft = memory,
        .memoryLimit = memory,
    };
    opened_ = &budget;
}

ReadScope::ReadScope(const bson::BSONElement& nested) : ReadScope(nested.Obj()) {}

ReadScope::~ReadScope() {
    if (opened_) opened_->open = false;
}

void chargeWritten(std::size_t bytes) {
    ReadBudget& budget = ThreadState::current().read;
    if (!budget.open) return;
    if (bytes > budget.writtenLeft) throwOver(kWriteLimit, bson::kMaxBufferSize);
    budget.writtenLeft -= bytes;
}

void chargeMemory(std::size_t bytes) {
    ReadBudget& budget = ThreadState::current().read;
    if (!budget.open) return;
    if (bytes > budget.memoryLeft) throwOver("allocate", budget.memoryLimit);
    budget.memoryLeft -= bytes;
}

void chargeDefaultRecord(const StructDes& schema, int level) {
    if (!ThreadState::current().read.open) return;
    const StructDes::DefaultCost cost = schema.defaultCost();
    if (level + cost.levels - 1 > kMaxNesting) NestingLevel::throwTooDeep();
    chargeWritten(cost.bytes);
}

void chargeHeldRecord(const IData& record) { chargeDefaultRecord(schemaOf(record), NestingLevel::depth() + 1); }

IDataPtr createRecord(int typeId) {
    const TypeManager& registry = *TypeManager::instance();
    const StructDes* const schema = registry.find(typeId);
    if (!schema) return {};
    if (ThreadState::current().read.open) {
        const std::size_t size = schema->recordSize() ? schema->recordSize() : schema->defaultCost().bytes;
        chargeMemory(size + kAllocationOverhead);
    }
    return registry.create(typeId);
}

IDataPtr createNamedRecord(const bson::BSONElement& nested) { return createRecord(typeIdOf(nested.Obj())); }

bool holdsExactly(const bson::BSONObj& document, std::span<const DocumentMember> members) {
    auto member = members.begin();
    for (const bson::BSONElement& element : document) {
        if (member == members.end() || element.fieldName() != member->name || element.type() != member->type) {
            return false;
        }
        ++member;
    }
    return member == members.end();
}

}  // namespace detail
}  // namespace qxservice
