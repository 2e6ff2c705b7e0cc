#include "platform/host/audio/Module.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

/// Qt complains on the terminal when it finds no sound server.
bool hasOutput()
{
    const auto handler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const bool found = !QMediaDevices::defaultAudioOutput().isNull();
    qInstallMessageHandler(handler);
    return found;
}

} // namespace

bool orvanePlayAsset(const QString& asset)
{
    if (!hasOutput())
        return false;
    // An effect that is kept would hold the output open.
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    effect->setSource(QUrl("qrc" + asset));
    effect->play();
    return true;
}
