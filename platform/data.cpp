#include <qxservice/bson.h>
#include <qxservice/platform/data.h>
#include <qxservice/platform/field_parse.h>
#include <qxservice/platform/read_budget.h>
#include <qxservice/platform/struct_des.h>
#include <qxservice/platform/type_manager.h>

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "bson/flat_iterator.h"
#include "platform/nesting.h"
#include "platform/record_form.h"
#include "platform/thread_state.h"

namespace qxservice {
namespace {

/// The document itself, or the one that an element holds.
const bson::BSONObj& asDocument(const bson::BSONObj& document) { return document; }
bson::BSONObj asDocument(const bson::BSONElement& nested) { return nested.Obj(); }

/// Finds the fields that the elements of one document are meant for. It also sees whether the record writes back no
/// more than the document held for it: every field, once and in order, in the form of the read, and a numeric type
/// id. Other elements only make the document larger.
///
/// The document is a BSONObj, or an element that holds it: a read of nested records then keeps no BSONObj for them.
template <class Document>
class FieldFinder {
public:
    FieldFinder(const StructDes& schema, const Document& document) : schema_(schema), document_(document) {}

    /// Null if the schema has no such field.
    const FieldDes* find(const bson::BSONElement& element) {
        const std::string_view name = element.fieldName();
        if (name == kTypeIdName) {
            hasTypeId_ = hasTypeId_ || isNumber(element);
            return nullptr;
        }
        const bool isCompact = !name.empty() && name[0] >= '0' && name[0] <= '9';
        return isCompact ? byPosition(element.index()) : byName(name);
    }

    bool writesBackAsRead(ReadBudget& read) const {
        if (!inOrder_ || next_ != schema_.fields.size() || !hasTypeId_) return false;
        if (compactFields_ == 0) return read.isReadForm(next_ == 0 ? ReadForm::kUndecided : ReadForm::kNamed);
        return compactFields_ == next_ && read.isReadForm(ReadForm::kCompact);
    }

private:
    static bool isNumber(const bson::BSONElement& element) {
        using bson::BSONType;
        return element.type() == BSONType::kInt || element.type() == BSONType::kLong ||
               element.type() == BSONType::kDouble;
    }

    const FieldDes* byName(std::string_view name) {
        const std::size_t position = schema_.positionOf(name, next_);
        if (position == schema_.fields.size()) return nullptr;
        if (position != next_) inOrder_ = false;
        next_ = position + 1;
        return schema_.fields[position];
    }

    // A position counts in the schema of the type that wrote it. A derived type and its base hold the same field at
    // different positions, so between two types the field's name decides, as it does in the named form.
    const FieldDes* byPosition(std::optional<std::uint64_t> position) {
        if (!position) return nullptr;
        if (!writer_) writer_ = &writerSchema(schema_, document_);
        if (*position >= writer_->fields.size()) return nullptr;
        const FieldDes* const field = writer_->fields[*position];
        if (writer_ != &schema_) {
            inOrder_ = false;  // Its name in the written form may be longer.
            return byName(field->name);
        }
        if (*position != next_) inOrder_ = false;
        ++compactFields_;
        next_ = static_cast<std::size_t>(*position) + 1;
        return field;
    }

    // Out of line, as the document that it may make takes room on the stack, and static, so that the finder can stay
    // in registers.
    [[gnu::noinline]] static const StructDes& writerSchema(const StructDes& schema, const Document& document) {
        const int typeId = typeIdOf(asDocument(document));
        if (typeId == schema.typeId || typeId == kTypeIdMissing) return schema;
        if (const StructDes* const writer = TypeManager::instance()->find(typeId)) return *writer;
        throwUnregistered(typeId);
    }

    // Out of line, so that its texts take no room in the frame of each level of a read.
    [[noreturn, gnu::noinline, gnu::cold]] static void throwUnregistered(int typeId) {
        throw std::invalid_argument("the compact form of type " + std::to_string(typeId) +
                                    " cannot be read: that type is not registered");
    }

    const StructDes& schema_;
    const Document& document_;
    const StructDes* writer_ = nullptr;
    std::size_t next_ = 0;  // The position after the last field found.
    bool inOrder_ = true;
    bool hasTypeId_ = false;
    std::size_t compactFields_ = 0;
};

/// Levels of records in a document that a record wrote: its own, and one for each record nested in it.
int recordLevels(const bson::BSONObj& document) {
    int below = 0;
    for (const bson::BSONElement& element : document) {
        const bson::BSONType type = element.type();
        if (type != bson::BSONType::kObject && type != bson::BSONType::kArray) continue;
        const bson::BSONObj nested = element.Obj();
        const bool isRecord = type == bson::BSONType::kObject && nested.begin()->fieldName() == kTypeIdName;
        below = std::max(below, recordLevels(nested) - (isRecord ? 0 : 1));
    }
    return 1 + below;
}

bson::BSONObj toBson(const IData& record, utils::BsonForm form, const IData* reference) {
    bson::BSONObjBuilder builder;
    appendRecord(builder, record, form, reference);
    return builder.obj();
}

/// The outermost record's document is walked with the quicker iterator. Each nested record's walk holds the smaller
/// one, since a read of nested records holds a walk at each level.
template <class Document>
void readFieldsOf(IData& record, const Document& document) {
    using Iterator =
        std::conditional_t<std::same_as<Document, bson::BSONObj>, bson::FlatIterator, bson::BSONObjIterator>;
    const NestingLevel level;
    const StructDes& schema = schemaOf(record);
    FieldFinder<Document> finder(schema, document);
    for (Iterator element(document); element != bson::BSONObjIterator::End(); ++element) {
        if (const FieldDes* const field = finder.find(*element)) field->parser->readBson(&record, *element, field);
    }
    if (!finder.writesBackAsRead(level.state().read)) detail::chargeDefaultRecord(schema, level.state().depth);
}

}  // namespace

void readFields(IData& record, const bson::BSONObj& document) { readFieldsOf(record, document); }

void readFields(IData& record, const bson::BSONElement& nested) { readFieldsOf(record, nested); }

void appendRecord(bson::BSONObjBuilder& builder, const IData& record, utils::BsonForm form, const IData* reference) {
    const StructDes& schema = schemaOf(record);
    builder.append(kTypeIdName, schema.typeId);
    if (form == utils::BsonForm::kNamed) return record.appendElementsWithNoTypeIdWithBson(builder);

    const NestingLevel level;
    int position = 0;
    for (const FieldDes* const field : schema.fields) {
        field->parser->appendBsonByIndex(builder, &record, /*force=*/!reference, reference, field, position++);
    }
}

IData::~IData() = default;

bson::StringBuilder& IData::toStream(bson::StringBuilder& out) const { return out; }

bson::StringBuilder& IData::toLogStream(bson::StringBuilder& out) const { return out; }

unsigned long long IData::getHashKey(unsigned long long seed) const { return seed; }

void IData::appendElementsWithNoTypeIdWithBson(bson::BSONObjBuilder& builder) const {
    const NestingLevel level;
    for (const FieldDes* const field : schemaOf(*this).fields) field->parser->appendBson(builder, this, field);
}

bson::BSONObj IData::toBsonWithBson() const { return toBson(*this, utils::BsonForm::kNamed, nullptr); }

bson::BSONObj IData::toCompactBson(const IData* reference) const {
    return toBson(*this, utils::BsonForm::kCompact, reference);
}

void IData::bsonValueFromObj(bson::BSONObj document) { detail::readRecord(*this, document); }

void detail::readRecord(IData& record, const bson::BSONObj& document) {
    const ReadScope read(document);
    readFields(record, document);
}

void detail::readRecord(IData& record, const bson::BSONElement& nested) {
    const ReadScope read(nested);
    readFields(record, nested);
}

StructDes::DefaultCost StructDes::defaultCost() const {
    constexpr int kLevelBits = 8;
    std::uint64_t measured = defaultCost_.load(std::memory_order_relaxed);
    if (measured == 0) {
        const NestingLevel::Apart apart;
        const bson::BSONObj named = prototype->toBsonWithBson();
        const auto bytes = static_cast<std::uint64_t>(std::max(named.objsize(), prototype->toCompactBson().objsize()));
        measured = bytes << kLevelBits | static_cast<std::uint64_t>(recordLevels(named));
        defaultCost_.store(measured, std::memory_order_relaxed);
    }
    return {static_cast<std::size_t>(measured >> kLevelBits), static_cast<int>(measured & ((1U << kLevelBits) - 1))};
}

int IData::getOffset(int fieldId) const {
    const FieldDes* const field = schemaOf(*this).findField(fieldId);
    return field ? field->offset : -1;
}

bool IData::isEqual(const IData* other) const {
    if (!haveSameType(this, other)) return false;
    const NestingLevel level;
    const auto& fields = schemaOf(*this).fields;
    return std::all_of(fields.begin(), fields.end(),
                       [&](const FieldDes* field) { return field->parser->isValueEqual(this, other, field); });
}

void IData::assign(const IData* other) {
    if (!other) throw std::invalid_argument("cannot assign null to " + className(*this));
    const auto& ours = schemaOf(*this).fields;
    const auto& theirs = schemaOf(*other).fields;

    // Inherited descriptors stand last, so what two related types share is the end of both lists.
    const auto firstShared = std::mismatch(ours.rbegin(), ours.rend(), theirs.rbegin(), theirs.rend()).first.base();
    if (firstShared == ours.end() && &ours != &theirs) {
        throw std::invalid_argument("cannot assign " + className(*other) + " to the unrelated " + className(*this));
    }
    std::for_each(firstShared, ours.end(),
                  [&](const FieldDes* field) { field->parser->copyField(this, other, field); });
}

std::string IData::toLog() const {
    bson::StringBuilder out;
    return toLogStream(out).str();
}

}  // namespace qxservice
