#pragma once

#include <QtGlobal>

namespace platform {

/// Memory figures of this moment, in bytes. Each raises an IOError where the system does not tell.
struct Memory {
    /// What this process shares with no other.
    static qint64 ofProcess();
    static qint64 free();
    static qint64 total();
};

} // namespace platform
