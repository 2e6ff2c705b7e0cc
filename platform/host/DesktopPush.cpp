/*
 * Receives push messages over a long-lived HTTP stream whose address contains this device's random
 * token. initialize reopens the stream when an earlier registration left both a token and a marker
 * file; registerDevice starts a new registration, which the first status 200 completes. Each line
 * that is not blank then becomes a notification event. The listeners for the stream's end and its
 * failures lead to streamEnded, which retries for a registered device and reports an error for one
 * still registering.
 */
#include "platform/host/DesktopPush.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/files/File.h"
#include "platform/runtime/logging/Logger.h"
#include "platform/runtime/system/Deployment.h"

#include <QRandomGenerator>

namespace platform {
namespace {

constexpr qsizetype TOKEN_DIGITS = 32;
/// A gateway that accepts a stream only to drop it sooner than this is not yet well again.
constexpr Milliseconds STEADY_STREAM = 10s;

File tokenFile()
{
    return File::applicationStorageDirectory().resolvePath("push/token");
}

// Only its presence counts; completeRegistration writes it without content.
File registrationMarker()
{
    return File::applicationStorageDirectory().resolvePath("push/registered");
}

/// Empty when there is none, or only a damaged one.
QString storedToken()
{
    const auto digits = tokenFile().exists() ? tokenFile().read() : QByteArray();
    // fromHex skips characters that are not hex digits, so damaged text of the right length does
    // not survive the way there and back. Capital digits fail too, as toHex writes small ones.
    const bool isSound = digits.size() == TOKEN_DIGITS && QByteArray::fromHex(digits).toHex() == digits;
    return isSound ? QString::fromLatin1(digits) : QString();
}

QString createToken()
{
    // 32 / 8 gives 4 numbers of 4 bytes each, and these 16 bytes make 32 hex digits.
    quint32 random[TOKEN_DIGITS / 8];
    QRandomGenerator::system()->fillRange(random);
    const auto digits = QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex();
    tokenFile().write(digits);
    return QString::fromLatin1(digits);
}

} // namespace

DesktopPush::DesktopPush()
{
    _stream.addEventListener(HttpStatusEvent::RESPONSE_STATUS, this, &DesktopPush::onStatus);
    _stream.addEventListener(LineEvent::LINE, this, &DesktopPush::onLine);
    _stream.addEventListener(Event::COMPLETE, this, [this] { streamEnded("the gateway ended the stream"); });
    for (const auto failure : {HttpErrorEvent::IO_ERROR, HttpErrorEvent::SECURITY_ERROR})
        _stream.addEventListener(failure, this, [this](HttpErrorEvent& event) { streamEnded(event.text()); });
}

void DesktopPush::initialize()
{
    if (!isSupported())
        return;
    _token = storedToken();
    // A marker without a sound token does not count, since the stream's address needs the token.
    _registered = !_token.isEmpty() && registrationMarker().exists();
    if (_registered)
        openStream();
}

bool DesktopPush::isSupported() const
{
    return !Deployment::current().pushUrl.isEmpty();
}

void DesktopPush::registerDevice(const QString& /*senderId*/)
{
    if (_token.isEmpty())
        _token = createToken();
    // While this is false, a status 200 writes the marker and announces success, and a failure is
    // reported instead of retried.
    _registered = false;
    _pause = FIRST_PAUSE;
    openStream();
    dispatchEvent(PushExtensionEvent(PushExtensionEvent::REGISTERING, "opening the stream"));
}

void DesktopPush::unregister()
{
    // The token stays in memory and on disk, so a later registerDevice uses it again.
    registrationMarker().deleteFile();
    _registered = false;
    _stream.close();
    // The zero delay lets this method return before listeners hear the event.
    _nextStep.start(0ms, [this] {
        dispatchEvent(PushExtensionEvent(PushExtensionEvent::UNREGISTERED, "the stream is closed"));
    });
}

void DesktopPush::openStream()
{
    auto gateway = Deployment::current().pushUrl;
    if (!gateway.endsWith('/'))
        gateway += '/';
    _nextStep.stop();
    // Otherwise a failed attempt would be credited with the time since an earlier stream was
    // accepted, and streamEnded would shorten the pause.
    _acceptedAt.reset();
    _stream.open({.url = gateway + _token + "/raw", .idleTimeout = SILENCE_LIMIT});
}

void DesktopPush::onStatus(const HttpStatusEvent& event)
{
    if (event.status() != 200)
        return streamEnded(formatText("the gateway answered {0}", event.status()));
    _acceptedAt = Clock::instance().now();
    if (!_registered)
        completeRegistration();
}

void DesktopPush::onLine(const LineEvent& event)
{
    if (event.line().trimmed().isEmpty())
        return;
    const auto type = Runtime::instance().isActive() ? PushExtensionEvent::FOREGROUND_NOTIFICATION
                                                     : PushExtensionEvent::NOTIFICATION;
    dispatchEvent(PushExtensionEvent(type, event.line()));
}

void DesktopPush::completeRegistration()
{
    // Success is announced only once the marker is stored; without it the next start would not
    // open the stream.
    try {
        registrationMarker().write({});
    } catch (const IOError& error) {
        return streamEnded(error.message());
    }
    _registered = true;
    dispatchEvent(PushExtensionEvent(PushExtensionEvent::REGISTER_SUCCESS, "the stream is open"));
}

void DesktopPush::streamEnded(const QString& reason)
{
    _stream.close();
    // Whoever knows the token can read along, and a failure text may quote the address.
    const auto report = QString(reason).replace(_token, "***");
    if (!_registered) {
        dispatchEvent(PushExtensionEvent(PushExtensionEvent::ERROR, report));
        return;
    }
    // A stream that lasted 10 s or more starts the pauses afresh. One dropped after 3 s, or never
    // accepted, keeps the pause that has grown so far.
    if (_acceptedAt && Clock::instance().now() - *_acceptedAt >= STEADY_STREAM)
        _pause = FIRST_PAUSE;
    Logger("platform.host::DesktopPush").warn("{0}; trying again in {1} ms", report, _pause.count());
    _nextStep.start(_pause, [this] { openStream(); });
    // Takes effect at the next failure: the waits run 1, 2, 4 times FIRST_PAUSE and so on, up to
    // LONGEST_PAUSE.
    _pause = std::min(2 * _pause, LONGEST_PAUSE);
}

} // namespace platform
