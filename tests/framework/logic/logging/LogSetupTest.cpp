#include "framework/logic/logging/LogSetup.h"

#include "framework/configuration/Configuration.h"
#include "framework/logic/basics/resources/AbstractUniqueResource.h"
#include "tests/support/Testing.h"

using namespace rig;
using namespace sarvint;

namespace {

constexpr Logger logger("some::Class");

File marker()
{
    return File("/mnt/sdcard/de.tessiform.orvane/de.tessiform.orvane.filelogging.enable");
}

/// The lines without their date and time.
QStringList logged(const QString& text = LogSetup::logFile().read())
{
    QStringList lines;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
        lines << line.section(' ', 2);
    return lines;
}

} // namespace

TEST(LogSetup, WithTheMarkerFileTheEnabledLevelsReachTheLogFile)
{
    marker().write({});
    EXPECT_EQ(LogSetup::setup(), nullptr);
    logger.info("no level is on");

    LogSetup::LOG_INFO_ENABLED = true;
    logger.info("not yet set up");
    EXPECT_NE(LogSetup::setup(), nullptr);
    logger.debug("below");
    logger.info("number {0}", 1);
    logger.fatal("above");

    EXPECT_THAT(
        LogSetup::logFile().read().toStdString(),
        testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:.]{12} INFO\tsome::Class \"number 1\"\n"));
    EXPECT_TRUE(LogSetup::logFileInUseByLogger());
    EXPECT_TRUE(LogSetup::posFile().exists());
    EXPECT_FALSE(AbstractUniqueResource::LOG_PROPERTY_CHANGE);
}

TEST(LogSetup, WithoutItNothingIsWritten)
{
    LogSetup::LOG_ERROR_ENABLED = true;
    const LogCapture earlierRoute;
    EXPECT_EQ(LogSetup::setup(), nullptr);
    logger.error("lost");
    EXPECT_THAT(earlierRoute.lines(), IsEmpty());
    EXPECT_FALSE(LogSetup::logFile().exists());
}

TEST(LogSetup, TheFileSwitchMakesAndDeletesTheMarker)
{
    LogSetup::LOG_WARN_ENABLED = true;
    LogSetup::setLOG_TARGET_FILE(true);
    EXPECT_TRUE(marker().exists());
    LogSetup::setup("other");
    logger.warn("one");
    const auto oldRoute = LogSetup::setup("other");
    logger.warn("two");

    LogSetup::setLOG_TARGET_FILE(false);
    EXPECT_FALSE(marker().exists());
    LogSetup::setup("other");
    logger.warn("three");
    oldRoute->log("kept", LogLevel::Warn, "four");

    EXPECT_FALSE(LogSetup::logFileInUseByLogger());
    EXPECT_EQ(LogSetup::logFile().name(), "other.log");
    EXPECT_THAT(logged(), ElementsAre("WARN\tsome::Class \"one\"", "WARN\tsome::Class \"two\""));
}

TEST(LogSetup, TheLogFileKeepsToTenMebibytes)
{
    constexpr qint64 limit = 10 * 1024 * 1024;
    marker().write({});
    const QByteArray oldLine = QByteArray(99, 'x') + '\n';
    LogSetup::logFile().write(oldLine.repeated(limit / oldLine.size() + 10)); // as a larger limit would leave
    LogSetup::LOG_INFO_ENABLED = true;
    LogSetup::setup();
    logger.info("newest");

    const QByteArray content = LogSetup::logFile().read();
    EXPECT_EQ(content.size(), limit);
    EXPECT_EQ(logged(content.left(100)).first(), "INFO\tsome::Class \"newest\"") << "it goes round";
}

TEST(LogSetup, TheChattyLoggersLoseOnlyTheirDebugMessages)
{
    LogSetup::LOG_DEBUG_ENABLED = LogSetup::LOG_INFO_ENABLED = true;
    LogSetup::setGuiLoggingEnabled(true);
    LogSetup::setup();
    for (const char* name :
         {"a::UniqueResourceList", "a::UniqueResourceComparator", "a::MyLnFListItemRenderer", "a::List"})
        Logger(name).debug("x");
    Logger("a::UniqueResourceList").info("x");

    EXPECT_THAT(logged(LogSetup::textFieldTarget()->text()),
                ElementsAre("DEBUG\ta::List \"x\"", "INFO\ta::UniqueResourceList \"x\""));
}

TEST(LogSetup, ALogDirectoryThatCannotBeMadeDoesNoHarm)
{
    Runtime::instance().setDescriptor({});
    File("/mnt/sdcard").write("a file in its place"); // where the configuration makes the log folder
    LogSetup::LOG_INFO_ENABLED = true;
    LogSetup::setLOG_TARGET_FILE(true);
    LogSetup::setup();
    logger.info("lost");

    EXPECT_TRUE(LogSetup::LOG_TARGET_FILE());
    EXPECT_FALSE(LogSetup::logFileInUseByLogger());
    EXPECT_EQ(LogSetup::LOG_FILE_ENABLED_FILE(), "applogging.filelogging.enable");
}
