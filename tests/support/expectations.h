#pragma once

#include <qxservice/platform.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>

#include "support/json.h"

namespace qxservice::test {

/// An account in JSON, alone and as the field that most records hold it in. Its key text is "3____7____B____A".
inline const std::string kAccount =
    "{'m_nBrokerType': 3, 'm_nPlatformID': 7, 'm_strBrokerID': 'B', 'm_strAccountID': 'A'}";
inline const std::string kAccountField = "'m_accountInfo': " + kAccount;

/// A T filled from JSON.
template <class T>
T read(const std::string& fields) {
    T record;
    record.bsonValueFromObj(json(fields));
    return record;
}

std::string keyText(const IData& record);

/// The text that a record must give once it has been created by its type id and filled from JSON.
struct TextCase {
    int typeId;
    std::string fields;
    std::string expected;
};

void expectLogTexts(std::initializer_list<TextCase> cases);

/// Also expects the key hash to be the CRC of that text.
void expectKeyTexts(std::initializer_list<TextCase> cases);

/// Shows that a secret among the fields reaches neither text.
void expectKeyTextsAndNoLogText(std::initializer_list<TextCase> cases);

/// Reads the document into a new record of that type. What is accepted must read back from what it writes in either
/// form; a read that is refused over its budget must leave a record that can still be written. Either way no record
/// may stay counted. Returns whether the read was accepted.
bool acceptedAndWrittenBack(int typeId, const bson::BSONObj& document);

/// The stack on which the deepest records that a read accepts must be read, written, compared, copied, keyed, logged
/// and released: the 64 KiB that the README gives, less 8 KiB left for the host's own frames.
#ifdef QX_SANITIZED
inline constexpr std::size_t kSmallStack = std::size_t{1} << 20;  // The sanitizers' frames are several times larger.
#else
inline constexpr std::size_t kSmallStack = std::size_t{56} << 10;
#endif

/// Runs `work` on a thread of its own whose stack has that many bytes, as a coroutine's or a thread's may have, and
/// passes on what it throws. If the stack is too small, the program dies.
void runOnStack(std::size_t size, const std::function<void()>& work);

/// What `action` throws as an E; fails the test if it throws nothing.
template <class E = std::exception, class Action>
std::string messageOf(Action action) {
    try {
        action();
    } catch (const E& error) {
        return error.what();
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

}  // namespace qxservice::test
