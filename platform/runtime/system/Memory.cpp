/*
 * Looks up single figures in the tables that Linux keeps under /proc, reading the table again at
 * each call.
 */
#include "platform/runtime/system/Memory.h"

#include "platform/runtime/core/Error.h"
#include "platform/runtime/core/Text.h"
#include "platform/runtime/files/File.h"

namespace platform {
namespace {

/// The kernel's tables have lines such as "MemTotal:    16303428 kB".
qint64 figure(const char* table, const QByteArray& label)
{
    for (const QByteArray& line : File(table).read().split('\n')) {
        // The colon keeps a label from matching a longer one that starts alike. The line
        // "MemTotal:    16303428 kB" shrinks to single spaces, and its second word times 1024
        // gives 16694710272 bytes.
        if (line.startsWith(label + ':'))
            return line.simplified().split(' ').value(1).toLongLong() * 1024;
    }
    throw IOError(formatText("{0} does not tell {1}", table, QString(label)));
}

} // namespace

qint64 Memory::ofProcess()
{
    return figure("/proc/self/status", "RssAnon");
}

qint64 Memory::free()
{
    // The kernel's estimate of what programs can still get without swapping, which counts cache
    // that it can reclaim.
    return figure("/proc/meminfo", "MemAvailable");
}

qint64 Memory::total()
{
    return figure("/proc/meminfo", "MemTotal");
}

} // namespace platform
