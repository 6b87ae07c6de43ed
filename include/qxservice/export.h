#pragma once

// QX_PLATFORM_API marks what qxservice::platform exports and QX_API what qxservice::records exports.
// The rest of their code is hidden.

#ifdef _WIN32
#define QX_EXPORT __declspec(dllexport)
#define QX_IMPORT __declspec(dllimport)
#else
#define QX_EXPORT __attribute__((visibility("default")))
#define QX_IMPORT QX_EXPORT
#endif

#ifdef QX_BUILDING_PLATFORM
#define QX_PLATFORM_API QX_EXPORT
#else
#define QX_PLATFORM_API QX_IMPORT
#endif

#ifdef QX_BUILDING_RECORDS
#define QX_API QX_EXPORT
#else
#define QX_API QX_IMPORT
#endif
