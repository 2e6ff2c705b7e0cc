#include "framework/logic/basics/Utils.h"

#include "BuildSettings.h"
#include "framework/logic/basics/Callback.h"
#include "framework/logic/basics/ColorUtils.h"
#include "framework/logic/parsing/XMLHandler.h"
#include "platform/runtime/system/Device.h"
#include "tests/support/RecordingUrlLauncher.h"
#include "tests/support/Screen.h"

#include <QUrlQuery>

#include <zip.h>

using namespace rig;
using namespace sarvint;

namespace {

File inStorage(const QString& name)
{
    return File::applicationStorageDirectory().resolvePath(name);
}

QByteArray unzipped(const File& file, const char* entryName)
{
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(qPrintable(file.hostPath()), ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip_discard);
    zip_file_t* entry = archive ? zip_fopen(archive.get(), entryName, 0) : nullptr;
    if (!entry)
        return "no such entry";
    QByteArray content(100, 0);
    content.resize(zip_fread(entry, content.data(), content.size()));
    zip_fclose(entry);
    return content;
}

struct Counter : Object {
    REFLECT(Counter, "utils.test", Object)
public:
    int add(int amount) { return total += amount; }

    int total = 0;
};

} // namespace

TEST(Utils, NamesTheClassOfAValueOrAClass)
{
    EXPECT_EQ(Utils::getClassname(std::make_shared<Counter>()), "utils.test::Counter");
    EXPECT_EQ(Utils::getClassname(typeOf<Counter>()), "utils.test::Counter");
    EXPECT_EQ(&Utils::getClass("text"), &Type::text());
    EXPECT_THROW(Utils::getClass(nullptr), ReferenceError);
}

TEST(Utils, AnEmailAddressIsTheWholeText)
{
    for (const char* valid : {"a@b.c", "Ann.O'Neil+x{1}@Mail-1.Example.ORG", R"("a\ b@c"@x.de)",
                              "a@[192.168.000.255]", "a@[1.2.3.tag:x\\ y]"})
        EXPECT_TRUE(Utils::emailValid(valid)) << valid;
    for (const char* invalid : {"", "a@b", " a@b.c", "a@b.c ", "a@b.c\n", "a..b@c.d", ".a@b.c", "a@-b.c",
                                "a@b-.c", "a@b.c.", "a@b@c.d", "ü@b.c", "\u212A@b.c", R"("a b"@c.d)",
                                "a@[1.2.3.256]", "a@[1.2.3]", "a@[1.2.3.tag:x y]"})
        EXPECT_FALSE(Utils::emailValid(invalid)) << invalid;
}

TEST(Utils, CleansAndSearchesTexts)
{
    EXPECT_EQ(Utils::trimLeft(" \tab  "), "ab  ");
    EXPECT_EQ(Utils::trimRight("  ab \n"), "  ab");
    EXPECT_EQ(Utils::trim(std::nullopt), "");
    EXPECT_EQ(Utils::removeInvalidFilenameCharacters(R"(a~\/:*?"<>| b.c)"), "a b.c");
    EXPECT_TRUE(Utils::ipv4Valid("host 10.0.0.255:80"));
    EXPECT_FALSE(Utils::ipv4Valid("10.0.0.256"));
}

TEST(Utils, RepairsUtf8ThatWasReadByteByByte)
{
    EXPECT_EQ(Utils::FixUnicode(QString::fromLatin1("aü€😀")), "aü€😀");
    EXPECT_EQ(Utils::FixUnicode("€\u00C1x\u00E2\u0082"), "€\u00C1x\u00E2\u0082");
    EXPECT_EQ(Utils::FixUnicode("\u00C3"), "\u00C3");
}

TEST(Utils, RepairsNoUtf8IntoWhatIsNoCharacter)
{
    // Surrogates and what lies beyond the last code point give the replacement character; their neighbours
    // are characters.
    const std::pair<QByteArray, QString> cases[] = {
        {"\xED\xA0\x80", "\uFFFD"},
        {"\xED\xAF\xBF\xED\xB0\x80", "\uFFFD\uFFFD"},
        {"\xED\xA0\xBD\xED\xB8\x80", "\uFFFD\uFFFD"},
        {"\xED\xBF\xBF", "\uFFFD"},
        {"\xF4\x90\x80\x80", "\uFFFD"},
        {"\xF7\xBF\xBF\xBF", "\uFFFD"},
        {"\xED\x9F\xBF", "\uD7FF"},
        {"\xEE\x80\x80", "\uE000"},
        {"\xF4\x8F\xBF\xBF", "\U0010FFFF"},
    };
    for (const auto& [bytes, repaired] : cases) {
        const QString result = Utils::FixUnicode(QString::fromLatin1(bytes));
        EXPECT_EQ(result, repaired) << bytes.toHex(' ').toStdString();
        EXPECT_TRUE(result.isValidUtf16()) << bytes.toHex(' ').toStdString();
    }
}

TEST(Utils, ReadsDatesByPosition)
{
    const QDateTime date = Utils::parseDateTime("29.02.2024 23:05:09,042", "DD.MM.YYYY hh:mm:ss,qqq");
    EXPECT_EQ(date, QDateTime({2024, 2, 29}, {23, 5, 9, 42}));
    EXPECT_EQ(Utils::getFormattedDateTime(date), "29.02.2024 23:05:09");
    EXPECT_EQ(Utils::parseDateTime("2023-12-31 24", "YYYY-MM-DD hh").date(), QDate(2024, 1, 1));
    EXPECT_EQ(Utils::parseDateTime("2023/02", "YYYY/MM").date().month(), 2);
    EXPECT_EQ(Utils::parseDate("2024/03/09 17:00"), QDateTime({2024, 3, 9}, {0, 0}));
    EXPECT_FALSE(Utils::parseDate("2024-03").isValid());

    EXPECT_THAT(Utils::getAutoGenAttachmentFileName("jpg").toStdString(),
                testing::MatchesRegex("FILE[0-9]{14}\\.jpg"));
    EXPECT_EQ(Utils::getAutoGenAttachmentFileName(std::nullopt).size(), 18);
}

TEST(Utils, SaysTrulyWhatBecameOfADirectory)
{
    const LogCapture log;
    File("/mnt/sdcard/file").write({});
    for (const char* path : {"/mnt/sdcard/a/b", "/mnt/sdcard/a/b", "/mnt/sdcard/file"})
        Utils::CheckAndCreatePath(path);

    ASSERT_EQ(log.lines().size(), 3);
    EXPECT_EQ(log.lines()[0], "info: Directory /mnt/sdcard/a/b created!");
    EXPECT_EQ(log.lines()[1], "debug: Directory /mnt/sdcard/a/b already exists!");
    EXPECT_TRUE(log.lines()[2].startsWith("error: Cannot create /mnt/sdcard/file"));
}

TEST(Utils, PacksAndEncodesFiles)
{
    const File file = inStorage("grüße.txt");
    for (const QByteArray content : {"", "Grüße"}) {
        file.write(content);
        EXPECT_EQ(Utils::getZipFile(file), inStorage("grüße.txt.zip"));
        EXPECT_EQ(unzipped(inStorage("grüße.txt.zip"), "grüße.txt"), content);
    }
    EXPECT_EQ(Utils::getEncoded(file, false), "Grüße");
    EXPECT_EQ(Utils::getEncoded(file, true), "R3LDvMOfZQ==");
    inStorage("sent").write(QByteArray::fromBase64(Utils::getEncoded(file, true, true).toLatin1()));
    EXPECT_EQ(unzipped(inStorage("sent"), "grüße.txt"), "Grüße");
}

TEST(Utils, AScreenshotShowsTheWholeStage)
{
    const Screen screen;
    const File file = Utils::takeScreenshot(screen.stage());
    EXPECT_EQ(file, inStorage(formatText("screenshot_{0}.png", Clock::instance().now().count())));
    EXPECT_EQ(QImage::fromData(file.read(), "PNG").size(), Device::current().screenSize);
}

TEST(Utils, HandsAMailOverAsALinkThatAMailProgramCanRead)
{
    Runtime::instance().setDescriptor({.name = "N", .version = "1.0"});
    const auto& launcher = RecordingUrlLauncher::install();

    Utils::sendEMail("a@b.c", "Unexpected error", "@*_+-./~\n&cc=x");
    Utils::sendEMail("a@b.c", "Grüße", "5 € 😀", false);

    ASSERT_EQ(launcher.opened.size(), 2);
    EXPECT_EQ(launcher.opened[0],
              "mailto:a@b.c?subject=N%20v1.0%20-%20Unexpected%20error&body=@*_+-./%7E%0A%26cc%3Dx");
    const QUrlQuery fields{QUrl(launcher.opened[1], QUrl::StrictMode)};
    EXPECT_EQ(fields.queryItemValue("subject", QUrl::FullyDecoded), "Grüße");
    EXPECT_EQ(fields.queryItemValue("body", QUrl::FullyDecoded), "5 € 😀");
}

TEST(Utils, AnIosDeviceHasItsOwnSupportAddress)
{
    Device::current().os = "iPad3,4";
    EXPECT_EQ(Utils::supportEmailAddress(), settings::SUPPORT_MAIL_IOS);
}

TEST(XMLHandler, ADocumentSurvivesTheTripThroughAFile)
{
    XMLHandler::writeXML(inStorage("a.xml"), XmlElement::parse("<a><b>ü &amp; ß</b></a>"));
    EXPECT_EQ(XMLHandler::readXML(inStorage("a.xml")).childText("b"), "ü & ß");
}

TEST(Callback, SpreadsAListAndPassesAnythingElseAsItIs)
{
    const Callback join([](const QString& text, int number) { return text + QString::number(number); },
                        ValueList{"a", 1});
    EXPECT_EQ(join.execute(), Value("a1"));
    EXPECT_EQ(join.execute2(ValueList{"b", 2}), Value("b2"));
    EXPECT_THROW(join.execute2("b"), ArgumentError);
    EXPECT_THROW(join.execute2(ValueList{1, 2}), TypeError);

    int calls = 0;
    EXPECT_EQ(Callback([&] { ++calls; }).execute(), Value());
    EXPECT_EQ(calls, 1);
}

TEST(Callback, EndsWithItsReceiver)
{
    auto counter = std::make_shared<Counter>();
    const Callback add(&Counter::add, counter.get(), 2);
    EXPECT_EQ(add.execute(), Value(2));
    EXPECT_EQ(add.execute2(5), Value(7));
    counter.reset();
    EXPECT_EQ(add.execute(), Value());
}

TEST(ColorUtils, MovesEachChannelByAClampedPercentage)
{
    EXPECT_EQ(ColorUtils::brightenColor(0x0080FF, 50), 0x7FBFFF);
    EXPECT_EQ(ColorUtils::darkenColor(0x0080FF, 50), 0x00407F);
    EXPECT_EQ(ColorUtils::brightenColor(0x123456, 250), 0xFFFFFF);
    EXPECT_EQ(ColorUtils::darkenColor(0x123456, -5), 0x123456);
    EXPECT_EQ(ColorUtils::darkenColor(0x123456, qQNaN()), 0x123456);
    EXPECT_EQ(ColorUtils::brightness(0x103300), 0.2);
}
