#include "framework/logic/basics/Utils.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/Testing.h"

using namespace rig;
using namespace sarvint;

namespace {

File photo()
{
    const File file("/mnt/sdcard/photo.jpg");
    file.write("the picture");
    return file;
}

/// What the listeners heard, once the upload has let go of them.
QStringList upload(const QString& url)
{
    const auto heard = std::make_shared<QStringList>();
    EXPECT_TRUE(Utils::httpUploadFile(
        url, photo(), [heard] { *heard << "open"; }, [heard](ProgressEvent&) { *heard << "progress"; },
        [heard] { *heard << "complete"; }, [heard](HTTPResult::Ref result) { *heard << result->name(); },
        {{"album", "holidays"}}));
    EXPECT_TRUE(waitUntil([&] { return heard.use_count() == 1; }));
    heard->erase(std::unique(heard->begin(), heard->end() - 1), heard->end() - 1);
    return *heard;
}

} // namespace

TEST(Upload, OnlyTheReplyOneIsASuccess)
{
    ScriptedServer server;
    server.answerWith(Answer::of("1"));
    EXPECT_THAT(upload(server.url()), ElementsAre("open", "progress", "complete", "SUCCESS"));
    EXPECT_TRUE(server.requests().at(0).body.contains("the picture"));
    EXPECT_TRUE(server.requests().at(0).body.contains("holidays"));

    server.answerWith(Answer::of("1\n"));
    EXPECT_EQ(upload(server.url()).last(), "REJECTED_BY_SERVER");
}

TEST(Upload, ALostOrUntrustedConnectionIsAFailure)
{
    ScriptedServer server;
    server.answerWith(Answer::hangUpAfter());
    EXPECT_EQ(upload(server.url()).last(), "HTTP_FAILURE");

    const ScriptedServer impostor("DNS:other.example");
    EXPECT_EQ(upload(impostor.url()).last(), "HTTP_FAILURE");
}

TEST(Upload, AMissingFileDoesNotStart)
{
    const LogCapture log;
    EXPECT_FALSE(Utils::httpUploadFile("https://localhost/", File("/no/such"), {}, {}, {}, {}));
    EXPECT_TRUE(log.text().startsWith("error: httpUploadFile failed: Cannot read /no/such\nIOError"));
}
