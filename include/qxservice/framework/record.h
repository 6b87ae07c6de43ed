#pragma once

// Declares a record type. The class lists its fields as plain members with their start values, and ends with one of
// the two macros below:
//
//     class QX_API CPriceAlert : public IData {
//     public:
//         std::string m_strInstrumentID;
//         double m_dPrice = kUnsetDouble;
//
//         QX_KEYED_RECORD(CPriceAlert, 40001, m_strInstrumentID)
//     };
//
// The other half, QX_SCHEMA, stands in a source file: see schema.h.

#include <qxservice/framework/key.h>
#include <qxservice/platform/data.h>
#include <qxservice/platform/obj_counter.h>
#include <qxservice/platform/values.h>

#include <boost/preprocessor/seq/enum.hpp>
#include <boost/preprocessor/seq/transform.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>

#include <string>
#include <type_traits>

namespace qxservice {

class SchemaBuilder;

namespace detail {

/// Counts its record as alive. As the last member it is built after all the fields and destroyed before them.
template <int TypeId>
struct LiveCount {
    LiveCount() { utils::CSingletonT<utils::ObjCounter>::instance()->addIDataRef(TypeId); }
    LiveCount(const LiveCount&) : LiveCount() {}
    LiveCount& operator=(const LiveCount&) = delete;
    ~LiveCount() { utils::CSingletonT<utils::ObjCounter>::instance()->decIDataRef(TypeId); }
};

}  // namespace detail
}  // namespace qxservice

/// Ends a record type that has no key of its own. A derived type keeps its base's key text, key hash and log text.
#define QX_RECORD(Class, typeId)                         \
public:                                                  \
    static std::string genKey() { return {}; }           \
    static unsigned long long genHashKey() { return 0; } \
    QX_RECORD_MEMBERS(Class, typeId, ())

/// Ends a record type with a key, whose fields follow the type id in the order of their declaration. genKey() and
/// genHashKey() take one value for each, and give what toStream() and getHashKey(0) give for a record that holds them.
/// The prefix qx keeps the parameters from hiding a field.
#define QX_KEYED_RECORD(Class, typeId, ...)                                        \
public:                                                                            \
    static std::string genKey(QX_KEY_PARAMETERS(__VA_ARGS__)) {                    \
        ::bson::StringBuilder qxOut;                                               \
        return ::qxservice::appendKeyText(qxOut, __VA_ARGS__).str();               \
    }                                                                              \
    static unsigned long long genHashKey(QX_KEY_PARAMETERS(__VA_ARGS__)) {         \
        return ::qxservice::keyHash(0, __VA_ARGS__);                               \
    }                                                                              \
    ::bson::StringBuilder& toStream(::bson::StringBuilder& qxOut) const override { \
        return ::qxservice::appendKeyText(qxOut, __VA_ARGS__);                     \
    }                                                                              \
    unsigned long long getHashKey(unsigned long long qxSeed) const override {      \
        return ::qxservice::keyHash(qxSeed, __VA_ARGS__);                          \
    }                                                                              \
    QX_RECORD_MEMBERS(Class, typeId, (__VA_ARGS__))

/// Turns `a, b` into `decltype(a) a, decltype(b) b`.
#define QX_KEY_PARAMETERS(...) \
    BOOST_PP_SEQ_ENUM(BOOST_PP_SEQ_TRANSFORM(QX_KEY_PARAMETER, , BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)))
#define QX_KEY_PARAMETER(step, data, member) decltype(member) member

/// What every record type has. QX_SCHEMA defines the functions, so they and the vtable live in the type's library.
/// The private part tells the schema builder the key fields and the base; see BaseRecord in schema.h.
#define QX_RECORD_MEMBERS(Class, typeId, keyFields)                                                 \
    static constexpr int kTypeId = typeId;                                                          \
    static ::qxservice::StructDes* s_desc;                                                          \
    Class();                                                                                        \
    Class(const Class& other);                                                                      \
    ~Class() override;                                                                              \
    Class& operator=(const Class& other);                                                           \
    bool operator==(const Class& other) const;                                                      \
    ::qxservice::StructDes* getStructDes() const override;                                          \
    ::qxservice::IDataPtr copy() const override;                                                    \
                                                                                                    \
private:                                                                                            \
    friend class ::qxservice::SchemaBuilder;                                                        \
    template <class Derived>                                                                        \
    friend std::enable_if_t<!std::is_same_v<Derived, Class>, Class*> nearestBase(Class*, Derived*); \
    template <class Visitor>                                                                        \
    void visitKey(Visitor qxVisit) const {                                                          \
        qxVisit keyFields;                                                                          \
    }                                                                                               \
    void describe(::qxservice::SchemaBuilder& schema) const;                                        \
    [[no_unique_address]] ::qxservice::detail::LiveCount<typeId> liveCount_;
