/*
 * Points the audio client at a socket that does not exist and expects one log line instead of a
 * failure.
 */
#include "platform/host/DesktopSound.h"

#include "tests/support/Testing.h"

using namespace rig;

TEST(DesktopSound, LoadsItsModuleAndStaysQuietOnAMachineWithoutAudio)
{
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    const LogCapture log;
    DesktopSound().play(":/sounds/alert-answer.wav");
    EXPECT_THAT(log.lines(), ElementsAre("info: no sound: there is no audio output"));
}
