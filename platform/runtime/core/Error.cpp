/*
 * Captures the call stack when an Error is made, but resolves it to names only when stackTrace()
 * is called. ofCurrentException sorts the exception in flight into an Error, a standard exception
 * or another value, and describes it as far as that allows.
 */
#include "platform/runtime/core/Error.h"

#include <QFileInfo>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace platform {
namespace {

constexpr int MAX_FRAMES = 32;

std::vector<void*> captureFrames()
{
    std::vector<void*> frames(MAX_FRAMES);
    frames.resize(backtrace(frames.data(), MAX_FRAMES));
    return frames;
}

QString demangled(const char* symbol)
{
    // The result is malloc memory, hence std::free. It is null for a name that is not mangled,
    // such as a C function's, which is then used unchanged.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : symbol;
}

QString describeFrame(void* address)
{
    Dl_info info{};
    if (!dladdr(address, &info))
        return "?";
    if (info.dli_sname)
        return demangled(info.dli_sname);
    // Relative to where the module is loaded, so the number stays the same across runs.
    const auto offset = static_cast<char*>(address) - static_cast<char*>(info.dli_fbase);
    return QFileInfo(info.dli_fname).fileName() + "+0x" + QString::number(offset, 16);
}

QString describeFrames(const std::vector<void*>& frames)
{
    QString text;
    for (void* frame : frames)
        text += "\n\tat " + describeFrame(frame);
    return text;
}

} // namespace

Error::Error(QString message, int errorId)
    : _message(std::move(message)), _utf8(_message.toUtf8()), _errorId(errorId), _frames(captureFrames())
{
}

QString Error::name() const
{
    return demangled(typeid(*this).name()).section("::", -1);
}

QString Error::toString() const
{
    return _message.isEmpty() ? name() : name() + ": " + _message;
}

QString Error::stackTrace() const
{
    return toString() + describeFrames(_frames);
}

ErrorDescription ErrorDescription::ofCurrentException()
{
    try {
        // Without an exception in flight this would terminate the process.
        throw;
    } catch (const Error& error) {
        return {error.name(), error.message(), error.errorId(), error.stackTrace()};
    } catch (const std::exception& error) {
        const QString name = demangled(typeid(error).name());
        // A standard exception carries no frames, so these show where it was caught, not thrown.
        return {name, error.what(), 0, name + ": " + error.what() + describeFrames(captureFrames())};
    } catch (...) {
        const QString name = demangled(abi::__cxa_current_exception_type()->name());
        // The stack trace stays empty, and the runtime then prints the message instead.
        return {name, "A value of type " + name + " was thrown"};
    }
}

} // namespace platform
