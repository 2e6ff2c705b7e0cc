#include "framework/logic/system/DeviceInfo.h"

#include "platform/runtime/system/Device.h"

namespace sarvint {
namespace {

/// The model words count hardware generations, which run ahead of the names the phones were sold under.
constexpr std::pair<const char*, const char*> APPLE_MODELS[]{
    {"iphone1", DeviceName::IPHONE_1}, {"iphone2", DeviceName::IPHONE_3}, {"iphone3", DeviceName::IPHONE_4},
    {"iphone4", DeviceName::IPHONE_4}, {"iphone5", DeviceName::IPHONE_5}, {"ipad1", DeviceName::IPAD_1},
    {"ipad2", DeviceName::IPAD_2},     {"ipad3", DeviceName::IPAD_3},     {"ipad4", DeviceName::IPAD_4},
};

QString nameFor(const QString& os)
{
    const QString modelWord = os.section(' ', -1).section(',', 0, 0).toLower();
    for (const auto& [word, name] : APPLE_MODELS) {
        if (modelWord == word)
            return name;
    }
    return os;
}

} // namespace

DeviceName::DeviceName()
{
    const QString& os = Device::current().os;
    const auto mentions = [&](const char* word) { return os.contains(word, Qt::CaseInsensitive); };
    _iosDevice = mentions("iphone") || mentions("ipad") || mentions("ipod");
    _windowsDevice = mentions("windows");
    if (!_windowsDevice)
        _name = nameFor(os);
}

bool DeviceInfo::isPerformanceDevice() const
{
    const QString name = toString();
    return !isIOSDevice() || name == DeviceName::IPHONE_5 || name == DeviceName::IPAD_4
           || name == DeviceName::IPAD_3;
}

} // namespace sarvint
