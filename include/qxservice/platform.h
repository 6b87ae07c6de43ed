#pragma once

// What a host needs to work with a record of any type: the base class, schemas, the registry and the codecs.

#include <qxservice/bson.h>
#include <qxservice/platform/codec.h>
#include <qxservice/platform/data.h>
#include <qxservice/platform/error.h>
#include <qxservice/platform/field_parse.h>
#include <qxservice/platform/hashing.h>
#include <qxservice/platform/obj_counter.h>
#include <qxservice/platform/read_budget.h>
#include <qxservice/platform/struct_des.h>
#include <qxservice/platform/type_manager.h>
#include <qxservice/platform/values.h>
