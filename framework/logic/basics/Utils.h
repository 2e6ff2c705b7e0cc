#pragma once

#include "framework/logic/network/HTTPResult.h"
#include "platform/runtime/collections/ItemList.h"
#include "platform/runtime/files/File.h"
#include "platform/runtime/net/FileUpload.h"

#include <QDateTime>

namespace platform {
class Stage;
}

namespace sarvint {

class Utils {
public:
    static constexpr auto DEFAULT_DATE_PATTERN = "dd.MM.yyyy HH:mm:ss";

    Utils() = delete;

    // Classes

    /// The qualified name of a class, or of the class of any other value; "null" for null.
    static QString getClassname(const Value& value);
    static QString getClassname(const Object& object) { return object.classType().name(); }
    /// Raises a ReferenceError for an unknown name.
    static const Type& getClassByName(const QString& name) { return Type::byName(name); }
    static const Type& getClass(const Value& value) { return getClassByName(getClassname(value)); }
    static bool isOfType(const Type& clazz, const Type& type) { return clazz.isA(type); }
    /// All lists are of one class, whatever their elements are.
    static bool _is(const Value& value, const Type& clazz) { return value.is(clazz); }

    // Texts

    static QString trim(const std::optional<QString>& text);
    static QString trimLeft(const std::optional<QString>& text);
    static QString trimRight(const std::optional<QString>& text);
    /// Whether the whole text is an address.
    static bool emailValid(const QString& text);
    /// Whether there is an address anywhere in the text.
    static bool ipv4Valid(const QString& text);
    static QString removeInvalidFilenameCharacters(QString text);
    /// Repairs UTF-8 that was read as one character for each byte.
    static QString FixUnicode(const QString& text);

    // Dates, all in local time

    static QString getFormattedDateTime(const QDateTime& date, const QString& pattern = DEFAULT_DATE_PATTERN);
    /// The pattern marks where the fields stand in the text: "YYYY-MM-DD hh:mm:ss.qqq". A field that it
    /// leaves out is that of this moment. The result is invalid when a field holds no number.
    static QDateTime parseDateTime(const QString& text, const QString& pattern);
    /// The start of the day "YYYY-MM-DD", with any separators.
    static QDateTime parseDate(const QString& text);
    /// Such as "FILE20240309170509.jpg".
    static QString getAutoGenAttachmentFileName(const std::optional<QString>& extension,
                                                const QString& separator = ".");

    // Files

    /// A failure is only logged.
    static void CheckAndCreatePath(const QString& path);
    /// Packs the file into an archive beside it, and gives that.
    static File getZipFile(const File& file);
    static QString getEncoded(const File& file, bool base64, bool zip = false);
    /// Writes the whole stage as a PNG file into the application's storage, and gives that file.
    static File takeScreenshot(Stage& stage);
    /// Posts the file with the variables. Any listener may be empty. `onResult` is called once, unless the
    /// upload cannot even start: that is logged and gives false.
    static bool httpUploadFile(const QString& url, const File& file, std::function<void()> onOpen,
                               std::function<void(ProgressEvent&)> onProgress,
                               std::function<void()> onComplete,
                               std::function<void(HTTPResult::Ref)> onResult,
                               const FormVariables& variables = {});

    // The device

    /// Opens the mail in the device's mail program. With `prefix`, the subject starts with the application's
    /// name and version.
    static void sendEMail(const QString& address, const QString& subject, const QString& body,
                          bool prefix = true);
    static QString supportEmailAddress();
    static QString getAppVersion();
    static int getDefaultIconHeight();

    // Other

    /// -1 or 1, by chance. That is no ordering, so it must not be given to `std::sort`.
    static int randomSort(const Value&, const Value&);
    static double degreeToRadian(double degrees);
    static double radianToDegree(double radians);

    template<class Element>
    static std::shared_ptr<ArrayCollection> convertVectorToArrayCollection(const std::vector<Element>& vector)
    {
        return std::make_shared<ArrayCollection>(ValueList(vector.begin(), vector.end()));
    }
};

} // namespace sarvint
