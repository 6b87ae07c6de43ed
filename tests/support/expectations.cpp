/*
 * Carries out the checks that the record tests share. The text checks create a record by type id,
 * fill it from JSON and compare what it gives. The round trip check reads what a record has
 * written into a second one, and watches the live counts for leaks.
 */
#include "support/expectations.h"

#include <pthread.h>

#include <exception>
#include <system_error>

#include "support/registry.h"

namespace qxservice::test {

void runOnStack(std::size_t size, const std::function<void()>& work) {
    // Lives on the caller's stack, which is sound because the caller joins the thread before it
    // returns.
    struct Task {
        const std::function<void()>& work;
        std::exception_ptr error;
    } task{work, nullptr};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, size);
    pthread_t thread;
    const int started = pthread_create(
        &thread, &attributes,
        [](void* argument) -> void* {
            auto& running = *static_cast<Task*>(argument);
            // An exception that left a thread's start function would end the program, so it is
            // carried back through the task.
            try {
                running.work();
            } catch (...) {
                running.error = std::current_exception();
            }
            return nullptr;
        },
        &task);
    pthread_attr_destroy(&attributes);
    // pthread_create returns its error code and does not set errno.
    if (started != 0) throw std::system_error(started, std::generic_category(), "no thread of " + std::to_string(size));
    // The error may be read only after the join.
    pthread_join(thread, nullptr);
    if (task.error) std::rethrow_exception(task.error);
}

std::string keyText(const IData& record) {
    bson::StringBuilder out;
    return record.toStream(out).str();
}

void expectLogTexts(std::initializer_list<TextCase> cases) {
    for (const TextCase& each : cases) {
        EXPECT_EQ(filled(each.typeId, json(each.fields))->toLog(), each.expected) << each.typeId << ' ' << each.fields;
    }
}

void expectKeyTexts(std::initializer_list<TextCase> cases) {
    for (const TextCase& each : cases) {
        SCOPED_TRACE(std::to_string(each.typeId) + ' ' + each.fields);
        const IDataPtr record = filled(each.typeId, json(each.fields));
        EXPECT_EQ(keyText(*record), each.expected);
        // The hash starts from 0 on both sides.
        EXPECT_EQ(record->getHashKey(0), crc64(0, each.expected.data(), each.expected.size()));
    }
}

void expectKeyTextsAndNoLogText(std::initializer_list<TextCase> cases) {
    expectKeyTexts(cases);
    // The log text must be wholly empty, not merely free of the secret.
    for (const TextCase& each : cases) expectLogTexts({{each.typeId, each.fields, ""}});
}

bool acceptedAndWrittenBack(int typeId, const bson::BSONObj& document) {
    const CountWatch counts;
    bool accepted = true;
    {
        // The inner block releases the records before the counts are compared.
        const IDataPtr record = TypeManager::instance()->create(typeId);
        try {
            record->bsonValueFromObj(document);
        } catch (const ReadBudgetExceeded&) {
            accepted = false;
        }
        // Both forms are written before the loop body runs, so a refused record is written too; it
        // is just not read back.
        for (const bson::BSONObj& written : {record->toBsonWithBson(), record->toCompactBson()}) {
            if (!accepted) continue;
            const IDataPtr received = TypeManager::instance()->create(typeId);
            received->bsonValueFromObj(written);
            EXPECT_TRUE(received->isEqual(record.get()));
        }
    }
    EXPECT_EQ(counts.changes(), Counts());
    return accepted;
}

}  // namespace qxservice::test
