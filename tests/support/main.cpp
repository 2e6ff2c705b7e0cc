#include "tests/support/Testing.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <iostream>

using namespace rig;

namespace {

/// Singletons are never reset, so a second test in this process would see what the first left behind.
class OneTestOnly : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override
    {
        if (tests.test_to_run_count() > 1) {
            std::cerr << "Each test needs its own process: use ctest, or name one with --gtest_filter.\n";
            std::_Exit(EXIT_FAILURE);
        }
    }
};

void failOnSurprises()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtDebugMsg || type == QtInfoMsg)
            std::cerr << message.toStdString() << '\n';
        else
            ADD_FAILURE() << "Qt warns: " << message.toStdString();
    });
    const auto fail = [](UncaughtErrorEvent& event) {
        if (!event.isDefaultPrevented())
            ADD_FAILURE() << "uncaught error: " << event.error().message.toStdString();
    };
    Runtime::instance().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, fail, {.priority = -1000});
}

} // namespace

/// Fontconfig keeps offsets in place of pointers, so the leak check takes all that it holds for lost.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneTestOnly);

    startTimeLimit();
    Clock::instance().hold();
    const QTemporaryDir home;
    isolate(home.path());
    // Like the singletons that use it, it is never destroyed.
    [[maybe_unused]] static auto* volatile application = new QApplication(argc, argv);
    failOnSurprises();
    return RUN_ALL_TESTS();
}
