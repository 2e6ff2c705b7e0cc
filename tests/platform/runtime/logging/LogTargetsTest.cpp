/*
 * Checks which log lines reach which target and what the targets make of them. Routes filter by
 * level and name, TextFieldTarget keeps its lines in memory, and RingFileTarget writes them round
 * and round in a file, with its position in a second file beside it.
 */
#include "platform/runtime/logging/LogRoutes.h"
#include "platform/runtime/logging/RingFileTarget.h"
#include "tests/support/Testing.h"

#include <QRegularExpression>

using namespace rig;

namespace {

File inStorage(const QString& name)
{
    return File::applicationStorageDirectory().resolvePath(name);
}

/// One run of a program that logs these lines into a ring of 20 bytes; gives the file's content.
QByteArray ringAfter(const QStringList& lines)
{
    // A new target for each run has to find its position on the disk.
    RingFileTarget ring(File::applicationStorageDirectory(), 20, "{name}", "ring");
    for (const QString& line : lines)
        ring.log(line, LogLevel::Info, "");
    return inStorage("ring.log").read();
}

} // namespace

TEST(LogRoutes, EachTakesOnlyItsLevelAndItsNames)
{
    const auto first = std::make_shared<TextFieldTarget>("{logLevel} {name}");
    const auto second = std::make_shared<TextFieldTarget>("{logLevel} {name}");
    Logger::setRoute(mergeRoutes(ruleRoute(LogLevel::Debug, QRegularExpression("^a"), first),
                                 levelRoute(LogLevel::Warn, mergeTargets(first, second))));

    for (const Logger logger : {Logger("a"), Logger("b")}) {
        logger.debug("");
        logger.warn("");
        // Neither route takes errors, so the argument must not be worked out. The comma gives the
        // lambda a value to return.
        logger.error("{0}", [] { return ADD_FAILURE() << "worked out for nobody", 0; });
    }
    EXPECT_EQ(first->text(), "DEBUG a\nWARN a\nWARN b");
    EXPECT_EQ(second->text(), "WARN a\nWARN b");
}

TEST(LineTarget, AMessageCannotForgeALine)
{
    TextFieldTarget target("{name}{atPerson} {message_dqt}");
    // A backslash in the message is doubled, so that a written \n differs from an escaped line
    // break. Placeholders within the message stay as they are.
    target.log("a\nb", LogLevel::Info, "x\"\r\nERROR \\n {name} {0}\x1B\u2028\u0085ü");
    EXPECT_EQ(target.text(), R"(a\nb "x\"\r\nERROR \\n {name} {0}\u001B\u2028\u0085ü")");
}

TEST(TextFieldTarget, KeepsTheLatestLinesAndSurvivesAListenerThatLogs)
{
    TextFieldTarget target("{name}");
    target.addEventListener(Event::CHANGE, [&] { target.log("shown", LogLevel::Debug, ""); });
    // Each turn adds two lines, its own and the listener's, so MAX_LINES / 2 + 1 turns exceed the
    // limit by two and push out 0 and its shown. The listener's own log must not call it again
    // without end.
    for (int line = 0; line <= TextFieldTarget::MAX_LINES / 2; ++line)
        target.log(QString::number(line), LogLevel::Info, "");
    EXPECT_EQ(target.text().left(10), "1\nshown\n2\n");
}

TEST(RingFileTarget, GoesRoundAndResumesAfterARestart)
{
    EXPECT_EQ(ringAfter({"first", "second"}), "first\nsecond\n");
    EXPECT_EQ(ringAfter({"third"}), "first\nsecond\nthird\n");
    // At position 19 the 7 bytes no longer fit into 20, so writing starts over. They cover first
    // and the s of second, whose remaining 5 letters turn into spaces.
    EXPECT_EQ(ringAfter({"fourth"}), "fourth\n     \nthird\n");
    EXPECT_EQ(ringAfter({"5th"}), "fourth\n5th\n \nthird\n");
    // From position 11 the 10 bytes would end at 21, so writing starts over again, and what lay
    // behind position 11 is gone.
    EXPECT_EQ(ringAfter({"the sixth"}), "the sixth\n\n");
    // A line longer than the ring is cut to 19 bytes and its line break.
    EXPECT_EQ(ringAfter({QString(50, 'x')}), QByteArray(19, 'x') + '\n');
}

TEST(RingFileTarget, AppendsWhenThePositionIsDamaged)
{
    // 9999 is a number, but lies beyond the 4 bytes of the file.
    for (const char* position : {"", "garbage", "-1", "9999"}) {
        inStorage("ring.log").write("old\n");
        inStorage("ring.pos").write(position);
        EXPECT_EQ(ringAfter({"new"}), "old\nnew\n") << position;
    }
}

TEST(RingFileTarget, DropsMessagesWhereItCannotWrite)
{
    // A file stands where the ring expects its directory, so no log can be created there.
    inStorage("in-the-way").write({});
    RingFileTarget ring(inStorage("in-the-way"), 20, "{name}", "ring");
    ring.log("lost", LogLevel::Error, "");
    EXPECT_FALSE(ring.logFile());
}
