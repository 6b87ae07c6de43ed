#pragma once

// BSON documents: reading them, building them, and the errors of both.

#include <qxservice/bson/builder.h>
#include <qxservice/bson/document.h>
#include <qxservice/bson/error.h>
#include <qxservice/bson/string_builder.h>
