#include "framework/logic/basics/Utils.h"

#include "BuildSettings.h"
#include "framework/logic/FontManager.h"
#include "framework/logic/system/SystemResources.h"
#include "platform/runtime/core/Service.h"
#include "platform/runtime/files/Zip.h"
#include "platform/runtime/logging/Logger.h"
#include "platform/runtime/system/UrlLauncher.h"
#include "platform/ui/display/Stage.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include <numbers>

namespace sarvint {
namespace {

constexpr Logger logger("de.sarvint.logic.basics::Utils");

constexpr auto OCTET = "(?:25[0-5]|2[0-4][0-9]|[01]?[0-9]?[0-9])";

QString emailPattern()
{
    const QString atom = "[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+";
    const QString quoted =
        R"("(?:[\x01-\x08\x0B\x0C\x0E-\x1F\x21\x23-\x5B\x5D-\x7F]|\\[\x01-\x09\x0B\x0C\x0E-\x7F])*")";
    const QString label = "[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?";
    // A backslash is an ordinary character here, so a pair adds only the tab and the blank. Spelling pairs
    // out would make a run of backslashes take exponential time.
    const QString tagged =
        R"([A-Za-z0-9-]*[A-Za-z0-9]:(?:[\x01-\x08\x0B\x0C\x0E-\x1F\x21-\x7F]|(?<=\\)[\t ])+)";

    const QString localPart = formatText(R"({0}(?:\.{0})*|{1})", atom, quoted);
    const QString domain =
        formatText(R"({0}(?:\.{0})+|\[{1}\.{1}\.{1}\.(?:{1}|{2})\])", label, OCTET, tagged);
    return QRegularExpression::anchoredPattern(formatText("(?:{0})@(?:{1})", localPart, domain));
}

/// How many bytes the UTF-8 sequence has that starts with this one; 1 for what starts none.
int sequenceLength(char16_t lead)
{
    if (lead < 0xC2 || lead > 0xFF)
        return 1;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

QString decodeSequence(QStringView bytes)
{
    char32_t code = bytes.front().unicode() & (0x7F >> bytes.size());
    for (const QChar byte : bytes.sliced(1))
        code = code << 6 | (byte.unicode() & 0x3F);
    // A surrogate on its own is no character, and two of them in a row are not one either.
    const bool isCharacter = code <= QChar::LastValidCodePoint && !QChar::isSurrogate(code);
    return QStringView(QChar::fromUcs4(isCharacter ? code : U'\uFFFD')).toString();
}

/// The numbers that stand in the text, by their letter in the pattern. None when one of them is no number.
std::optional<QHash<QChar, int>> dateFields(const QString& text, const QString& pattern)
{
    QHash<QChar, int> fields;
    for (qsizetype position = 0; position < pattern.size();) {
        const QChar letter = pattern[position];
        if (!QStringView(u"YMDhmsq").contains(letter)) {
            ++position;
            continue;
        }
        const int width = letter == 'Y' ? 4 : letter == 'q' ? 3 : 2;
        bool isNumber = false;
        fields[letter] = text.mid(position, width).toInt(&isNumber);
        if (!isNumber)
            return std::nullopt;
        position += width;
    }
    return fields;
}

/// Mail programs read a link's escapes as UTF-8 (RFC 6068).
QString escapeForMailLink(const QString& text)
{
    return QUrl::toPercentEncoding(text, "@*+/", "~");
}

/// An upload that nobody holds: it owns itself from its start until it has told its result.
class DetachedUpload : public FileUpload {
public:
    explicit DetachedUpload(std::function<void(HTTPResult::Ref)> onResult) : _onResult(std::move(onResult))
    {
        const auto fail = [this] { report(HTTPResult::HTTP_FAILURE); };
        addEventListener(HttpErrorEvent::IO_ERROR, fail);
        addEventListener(HttpErrorEvent::SECURITY_ERROR, fail);
        addEventListener(
            Event::COMPLETE,
            [this] { report(data() == "1" ? HTTPResult::SUCCESS : HTTPResult::REJECTED_BY_SERVER); },
            {.priority = -1});
    }

    void launch(const HttpRequest& request, const File& file)
    {
        upload(request, file.hostPath());
        _self = keepAlive();
    }

private:
    void report(HTTPResult::Ref result)
    {
        _self.reset(); // the dispatch that brought the result holds on until it is over
        if (_onResult)
            _onResult(result);
    }

    std::function<void(HTTPResult::Ref)> _onResult;
    std::shared_ptr<const Object> _self;
};

} // namespace

QString Utils::getClassname(const Value& value)
{
    const Type* type = value.isType() ? value.as<const Type*>() : value.type();
    return type ? type->name() : "null";
}

QString Utils::trim(const std::optional<QString>& text)
{
    return text.value_or("").trimmed();
}

QString Utils::trimLeft(const std::optional<QString>& text)
{
    QString result = text.value_or("");
    while (!result.isEmpty() && result.front().isSpace())
        result.remove(0, 1);
    return result;
}

QString Utils::trimRight(const std::optional<QString>& text)
{
    QString result = text.value_or("");
    while (!result.isEmpty() && result.back().isSpace())
        result.chop(1);
    return result;
}

bool Utils::emailValid(const QString& text)
{
    static const QRegularExpression address(emailPattern());
    return address.match(text).hasMatch();
}

bool Utils::ipv4Valid(const QString& text)
{
    static const QRegularExpression address(formatText(R"(\b{0}\.{0}\.{0}\.{0}\b)", OCTET));
    return address.match(text).hasMatch();
}

QString Utils::removeInvalidFilenameCharacters(QString text)
{
    return text.removeIf([](QChar character) { return QStringView(uR"(~\/:*?"<>|)").contains(character); });
}

QString Utils::FixUnicode(const QString& text)
{
    QString result;
    for (QStringView rest = text; !rest.isEmpty();) {
        const int length = sequenceLength(rest.front().unicode());
        const bool isSequence = length > 1 && length <= rest.size();
        result += isSequence ? decodeSequence(rest.first(length)) : QString(rest.front());
        rest = rest.sliced(isSequence ? length : 1);
    }
    return result;
}

QString Utils::getFormattedDateTime(const QDateTime& date, const QString& pattern)
{
    return date.toLocalTime().toString(pattern);
}

QDateTime Utils::parseDateTime(const QString& text, const QString& pattern)
{
    const auto fields = dateFields(text, pattern);
    if (!fields)
        return {};

    // A field beyond its range carries into the next larger one; today's day never does.
    const QDate today = QDate::currentDate();
    const QDate month =
        QDate(fields->value('Y', today.year()), 1, 1).addMonths(fields->value('M', today.month()) - 1);
    const QDate day = month.addDays(fields->value('D', std::min(today.day(), month.daysInMonth())) - 1);

    using namespace std::chrono;
    const QTime now = QTime::currentTime();
    const milliseconds time =
        hours(fields->value('h', now.hour())) + minutes(fields->value('m', now.minute()))
        + seconds(fields->value('s', now.second())) + milliseconds(fields->value('q', now.msec()));
    return {day.addDays(floor<days>(time).count()), QTime(0, 0).addMSecs(static_cast<int>(time.count()))};
}

QDateTime Utils::parseDate(const QString& text)
{
    return parseDateTime(text, "YYYY-MM-DD").date().startOfDay();
}

QString Utils::getAutoGenAttachmentFileName(const std::optional<QString>& extension, const QString& separator)
{
    const QString name = "FILE" + getFormattedDateTime(QDateTime::currentDateTime(), "yyyyMMddHHmmss");
    return extension ? name + separator + *extension : name;
}

void Utils::CheckAndCreatePath(const QString& path)
{
    const File directory(path);
    if (directory.isDirectory())
        return logger.debug("Directory {0} already exists!", path);
    try {
        directory.createDirectory();
        logger.info("Directory {0} created!", path);
    } catch (const IOError& error) {
        logger.error("{0}", error.message());
    }
}

File Utils::getZipFile(const File& file)
{
    const File archive(file.path() + ".zip");
    archive.write(zipArchive(file.name(), file.read()));
    return archive;
}

QString Utils::getEncoded(const File& file, bool base64, bool zip)
{
    const QByteArray bytes = zip ? zipArchive(file.name(), file.read()) : file.read();
    return QString::fromUtf8(QByteArrayView(base64 ? bytes.toBase64() : bytes));
}

File Utils::takeScreenshot(Stage& stage)
{
    QBuffer png;
    if (!stage.snapshot().save(&png, "PNG"))
        throw IOError("Cannot encode the screenshot");
    const File file = File::applicationStorageDirectory().resolvePath(
        formatText("screenshot_{0}.png", Clock::instance().now().count()));
    file.write(png.data());
    return file;
}

bool Utils::httpUploadFile(const QString& url, const File& file, std::function<void()> onOpen,
                           std::function<void(ProgressEvent&)> onProgress, std::function<void()> onComplete,
                           std::function<void(HTTPResult::Ref)> onResult, const FormVariables& variables)
{
    const auto upload = std::make_shared<DetachedUpload>(std::move(onResult));
    if (onOpen)
        upload->addEventListener(FileUpload::OPEN, std::move(onOpen));
    if (onProgress)
        upload->addEventListener(ProgressEvent::PROGRESS, std::move(onProgress));
    if (onComplete) // guarded, since the result is still to be told in the same dispatch
        upload->addEventListener(Event::COMPLETE, [onComplete] { guarded(onComplete); });

    try {
        upload->launch({url, variables}, file);
        return true;
    } catch (const Error& error) {
        logger.error("httpUploadFile failed: {0}\n{1}", error.message(), [&] { return error.stackTrace(); });
        return false;
    }
}

void Utils::sendEMail(const QString& address, const QString& subject, const QString& body, bool prefix)
{
    const QString fullSubject =
        prefix ? formatText("{0} v{1} - {2}", SystemResources::ApplicationName(), getAppVersion(), subject)
               : subject;
    Service<UrlLauncher>::get().open(formatText("mailto:{0}?subject={1}&body={2}", address,
                                                escapeForMailLink(fullSubject), escapeForMailLink(body)));
}

QString Utils::supportEmailAddress()
{
    return SystemResources::DevInfo().isIOSDevice() ? settings::SUPPORT_MAIL_IOS : settings::SUPPORT_MAIL;
}

QString Utils::getAppVersion()
{
    return SystemResources::ApplicationVersion();
}

int Utils::getDefaultIconHeight()
{
    return 2 * FontManager::getFontHeightForSize(FontManager::getNormalFontSize());
}

int Utils::randomSort(const Value&, const Value&)
{
    return QRandomGenerator::global()->bounded(2) == 0 ? -1 : 1;
}

double Utils::degreeToRadian(double degrees)
{
    return degrees / 180 * std::numbers::pi;
}

double Utils::radianToDegree(double radians)
{
    return 180 * radians / std::numbers::pi;
}

} // namespace sarvint
