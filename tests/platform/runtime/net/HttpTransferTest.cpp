/*
 * Runs HttpLoader, LineStream and FileUpload against a ScriptedServer and compares the events they
 * raise with the requests the server saw. A test usually sets the server's answer, starts the
 * transfer and then waits, because the events arrive after the starting call has returned. Watched
 * listens to any of these transfers and keeps their events as short texts, in the order in which
 * they came.
 */
#include "platform/runtime/net/FileUpload.h"
#include "platform/runtime/net/HttpLoader.h"
#include "platform/runtime/net/LineStream.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QFile>

using namespace rig;

namespace {

/// A transfer that writes down its events.
template<class Transfer>
struct Watched : Transfer {
    Watched()
    {
        for (const auto type : {HttpTransfer::OPEN, Event::COMPLETE})
            this->addEventListener(type, [this](Event& event) { note(event); });
        for (const auto type : {HttpErrorEvent::IO_ERROR, HttpErrorEvent::SECURITY_ERROR})
            this->addEventListener(type, [this](Event& event) { note(event); });
        // Status events have listeners of their own because their number is noted as well.
        for (const auto type : {HttpStatusEvent::RESPONSE_STATUS, HttpStatusEvent::STATUS})
            this->addEventListener(type, [this](HttpStatusEvent& event) { note(event, event.status()); });
        this->addEventListener(LineEvent::LINE, [this](LineEvent& event) { lines << event.line(); });
    }

    void note(const Event& event, int status = 0)
    {
        // A status of 0 adds no number, so the result is open, but httpStatus 500.
        events << QString::fromUtf8(event.type()) + (status ? QString(" %1").arg(status) : "");
    }

    /// Waits for the end, and names it.
    QString outcome()
    {
        // The transfer must have raised at least one event before it stops, since last() needs a
        // list that is not empty.
        return waitUntil([this] { return !this->isRunning(); }) ? events.last() : "no end";
    }

    QStringList events;
    QStringList lines;
};

QString outcomeOf(const QString& url)
{
    Watched<HttpLoader> loader;
    loader.load({url});
    return loader.outcome();
}

} // namespace

TEST(HttpLoader, SendsItsVariablesUnchangedAndCompletesEvenWithAnErrorStatus)
{
    ScriptedServer server;
    server.answerWith(Answer::of("sorry", 500));
    Watched<HttpLoader> loader;
    loader.load({server.url("login"), {{"pass word", "a+b &%41=ü"}, {"n", "1"}, {"n", ""}}});
    // Nothing may be reported from within load(), so a caller can still add listeners after it.
    EXPECT_THAT(loader.events, IsEmpty());

    loader.outcome();
    EXPECT_THAT(loader.events, ElementsAre("open", "httpResponseStatus 500", "httpStatus 500", "complete"));
    EXPECT_EQ(loader.data(), "sorry");
    // Order, repeated names and empty values survive. The percent sign is itself encoded,
    // otherwise %41 would reach the server as A.
    EXPECT_EQ(server.requests().at(0).query, "pass+word=a%2Bb+%26%2541%3D%C3%BC&n=1&n=");
    // No timer may be left waiting once the transfer has ended.
    EXPECT_EQ(Clock::instance().nextDue(), std::nullopt);
}

TEST(HttpLoader, NeverRepeatsARequestWhenTheConnectionBreaks)
{
    ScriptedServer server;
    std::size_t sent = 0;
    // The connection breaks before any answer, within the headers and within a body of 3 out of 9
    // bytes; the last answer is not HTTP.
    for (const char* bytes : {"", "HTTP/1.1 200 OK\r\nContent-",
                              "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", "no HTTP at all\r\n\r\n"}) {
        // This leaves a connection that could be reused.
        server.answerWith(Answer::of("fine"));
        EXPECT_EQ(outcomeOf(server.url()), "complete");

        server.answerWith(Answer::hangUpAfter(bytes));
        EXPECT_EQ(outcomeOf(server.url()), "ioError") << bytes;
        // Each round sends one request that succeeds and one that fails, so the count goes 2, 4,
        // 6, 8. A silent repeat would make it odd.
        EXPECT_EQ(server.requests().size(), sent += 2) << bytes;
    }
}

TEST(HttpLoader, SendsNothingToAServerThatCannotProveWhoItIs)
{
    const ScriptedServer untrusted;
    const ScriptedServer misnamed("DNS:elsewhere.example");
    // The second visit to misnamed shows that one refusal does not open the way for the next
    // attempt.
    for (const auto* server : {&untrusted, &misnamed, &misnamed}) {
        EXPECT_EQ(outcomeOf(server->url()), "securityError");
        EXPECT_THAT(server->requests(), IsEmpty());
    }
}

TEST(HttpLoader, FollowsARedirectOnlyToHttps)
{
    const ScriptedServer plain;
    ScriptedServer server;
    // The redirect leads from https to http, so the load must fail before it even connects to
    // plain.
    server.answerWith(Answer::of({}, 302, "Location: http://" + plain.address().toUtf8() + "\r\n"));
    EXPECT_EQ(outcomeOf(server.url()), "ioError");
    EXPECT_EQ(plain.connectionCount(), 0);

    // An empty answer holds the request open, which gives the test time to prepare the next one.
    server.answerWith({});
    Watched<HttpLoader> loader;
    loader.load({server.url("old")});
    // The count includes the request of the first half of this test.
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2; }));
    // The answer for /new must be in place before the redirect goes out by hand, because the
    // loader follows it at once.
    server.answerWith(Answer::of("moved in"));
    server.send(Answer::of("moved out", 301, "Location: /new\r\n").bytes);
    loader.outcome();
    // The 301 and its body stay hidden; the listener hears of the final response alone.
    EXPECT_THAT(loader.events, ElementsAre("open", "httpResponseStatus 200", "httpStatus 200", "complete"));
    EXPECT_EQ(loader.data(), "moved in");
}

TEST(HttpLoader, FailsForAnAddressThatLeadsToNoWebServer)
{
    // The temporary server is gone at the end of this statement, so its address leads to a closed
    // port.
    const QString closed = ScriptedServer().url();
    for (const QString& url : QStringList{closed, "file:///etc/hostname", "https://", ""})
        EXPECT_EQ(outcomeOf(url), "ioError") << url.toStdString();
}

TEST(HttpLoader, MayBeDroppedByItsOwnHandler)
{
    const ScriptedServer server;
    auto loader = std::make_shared<HttpLoader>();
    // The handler destroys the loader that is just calling it. After the handler returns, the
    // loader's code must not touch the object any more.
    loader->addEventListener(HttpStatusEvent::RESPONSE_STATUS, [&] {
        loader->close();
        loader.reset();
    });
    loader->addEventListener(Event::COMPLETE, [] { ADD_FAILURE() << "an event after the close"; });
    loader->load({server.url()});
    EXPECT_TRUE(waitUntil([&] { return !loader; }));
}

TEST(LineStream, JoinsPiecesSkipsAnEndlessLineAndTimesOutOnlyInSilence)
{
    ScriptedServer server;
    server.answerWith(Answer::stream());
    Watched<LineStream> stream;
    stream.open({.url = server.url(), .idleTimeout = 10s});
    ASSERT_TRUE(waitUntil([&] { return stream.events.contains("httpResponseStatus 200"); }));

    // One second before the timeout. The bytes sent next must start the 10 seconds anew, or the
    // second step of 9 seconds would end the stream.
    advance(9s);
    // The last piece ends in the middle of ü, whose second byte comes with the next one. Bytes
    // therefore have to be joined before they are decoded.
    server.send("one\r\n\ngr\xC3");
    // The pieces must have arrived before the clock moves on, otherwise the stream would see 18
    // seconds of silence.
    ASSERT_TRUE(waitUntil([&] { return stream.lines.size() == 2; }));
    advance(9s);
    // The line of three times the limit is dropped without an event, and reading goes on after its
    // line break.
    server.send("\xBCn\n" + QByteArray(3 * LineStream::MAX_LINE_BYTES, 'x') + "\nlast\n");
    ASSERT_TRUE(waitUntil([&] { return stream.lines.size() >= 4; }));
    EXPECT_THAT(stream.lines, ElementsAre("one", "", "grün", "last"));

    // 9999 ms of silence are allowed, and one more completes the 10 seconds.
    advance(9999ms);
    EXPECT_TRUE(stream.isRunning());
    advance(1ms);
    EXPECT_EQ(stream.events.last(), "ioError");
}

TEST(FileUpload, PostsTheFileWithItsVariablesAndReportsProgress)
{
    ScriptedServer server;
    server.answerWith(Answer::of("1"));
    // The explicit length keeps the zero byte, which would otherwise end the text. The 2,000,000
    // bytes also hold line breaks that must not be changed on the way.
    const QByteArray content = QByteArray("a\0b\r\n", 5).repeated(400'000);
    QFile file(QDir::home().filePath("photo.bin"));
    Watched<FileUpload> upload;
    // The file does not exist yet. The same object is used again below, so a failed start must
    // leave it usable.
    EXPECT_THROW(upload.upload({server.url()}, file.fileName()), IOError);

    // The file stays open, so flush() is needed for the upload to find all bytes under its name.
    ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(content) && file.flush());
    // Starting from -1, a final 0 proves that progress was reported and that it reached the total.
    qint64 bytesLeft = -1;
    upload.addEventListener(ProgressEvent::PROGRESS, [&](ProgressEvent& event) {
        bytesLeft = event.bytesTotal() - event.bytesLoaded();
    });
    upload.upload({server.url(), {{"album", "Köln"}}}, file.fileName());
    EXPECT_EQ(upload.outcome(), "complete");
    EXPECT_EQ(upload.data(), "1");
    EXPECT_EQ(bytesLeft, 0);

    const SeenRequest request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_TRUE(request.body.contains("name=\"album\"\r\n\r\nKöln\r\n"));
    EXPECT_TRUE(request.body.contains("filename=\"photo.bin\""));
    EXPECT_TRUE(request.body.contains(content));
}
