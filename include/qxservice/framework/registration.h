#pragma once

// A module's registration function lists its types, bases before those derived from them:
//
//     int regist_Alerts() {
//         return registerOnce([] { regist_<CPriceAlert>(); });
//     }

#include <qxservice/framework/schema.h>

#include <boost/make_shared.hpp>

namespace qxservice {

/// A new T with its start values. The record and its shared count take one allocation.
template <class T>
IDataPtr createRecord() {
    return boost::make_shared<T>();
}

/// Registers T unless that has been done.
template <class T>
void regist_() {
    if (!T::s_desc) SchemaBuilder::registerType<T>(createRecord<T>);
}

/// Runs a module's steps, given as a lambda, and returns 0. Once they have finished, later calls do nothing. If they
/// throw, the next call runs them again and so registers what is left.
template <class Steps>
int registerOnce(Steps steps) {
    static const int result = (steps(), 0);
    return result;
}

}  // namespace qxservice
