#pragma once

#include <qxservice/export.h>

namespace utils {

/// Gives the process's one T. Each T defines instance() inside its own library: a definition here would make one
/// object per DLL.
template <class T>
class CSingletonT {
public:
    static T* instance();
};

/// Counts the live records of each type id. Prototypes, embedded records and the base parts of derived records count
/// too. Safe on any thread, and takes no lock.
class QX_PLATFORM_API ObjCounter {
public:
    void addIDataRef(int typeId);

    /// Undoes an earlier addIDataRef(), which may have been on another thread.
    void decIDataRef(int typeId) noexcept;

    /// Exact while no other thread makes or destroys records of the type.
    static long long count(int typeId) noexcept;

private:
    friend class CSingletonT<ObjCounter>;

    ObjCounter() = default;
};

template <>
QX_PLATFORM_API ObjCounter* CSingletonT<ObjCounter>::instance();

}  // namespace utils
