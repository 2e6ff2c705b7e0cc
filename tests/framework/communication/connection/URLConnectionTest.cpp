/*
 * Checks what becomes of a command that is sent to a server: its number, the single result made of
 * the reply, the broadcast of that result to listeners, and the removal of passwords and tokens
 * from texts that are logged. Client opens up protected methods of the connection; its call()
 * sends a command, and the completion is turned into a result event and broadcast. The fixture's
 * server gives the answer prepared beforehand, so that must be set before the call, and its
 * recorder is the listener that the tests wait on.
 */
#include "framework/communication/connection/URLConnection.h"

#include "framework/communication/connection/Redaction.h"
#include "platform/runtime/xml/XmlElement.h"
#include "tests/support/ResultRecorder.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/Themed.h"

using namespace rig;
using namespace sarvint;

namespace {

constexpr auto PLAIN_CLASS = "de.sarvint.logic.communication.connection::URLResultEvent";

// A result class that a reply can name and that refuses a reply without a body, to show what
// follows when a class cannot read what it is given.
class PickyResult : public URLResultEvent {
    REFLECT(PickyResult, "test", URLResultEvent)

    void readFromURLRequestEvent(const XmlElement& reply) override
    {
        if (!reply.child("body"))
            throw XmlError("no body");
    }
};

class Client : public URLConnection {
public:
    using URLConnection::internalSetLoginState;
    using URLConnection::notifyResultEventListeners;
    using URLConnection::URLConnection;

    // The default value contains a blank, which a query can carry as + or as %20, so a reply may
    // quote it in more than one form.
    CommandId call(const QStringList& keys = {"password"}, const ValueList& values = {"s3cret word"})
    {
        return internalCallServerFunction("page", keys, values, [this](const Event& completion) {
            notifyResultEventListeners(*getResultEvent(completion));
        });
    }

private:
    void internalConnect() override {}
};

QByteArray frame(const QByteArray& className, const QByteArray& result, const QByteArray& body = {})
{
    // The parts go in without escaping, so that a case can put broken or nested markup into any of
    // them.
    return "<event><class>" + className + "</class><result>" + result + "</result>" + body + "</event>";
}

QByteArray outcome(const QByteArray& code, const QByteArray& refId = "77", const QByteArray& message = "m")
{
    return "<code>" + code + "</code><message>" + message + "</message><refId>" + refId + "</refId>";
}

class URLConnectionTest : public Themed {
protected:
    URLConnectionTest()
    {
        // Without this, test.PickyResult would be an unknown class to the connection, like no.Such
        // in the cases below.
        registerTypes<PickyResult>();
        client.addResultEventListener(&recorder);
    }

    /// "class|code|message|referring command", with "own" for the number of the command that was sent.
    QString resultOf(const Answer& answer)
    {
        server.answerWith(answer);
        const CommandId id = client.call();
        const auto& result = recorder.next();
        // A number other than that of the command sent appears as digits: 77 is the default of
        // outcome(), and 0 stands for a result that refers to no command.
        const CommandId referred = result.referringCommandId();
        return formatText("{0}|{1}|{2}|{3}", result.classType().simpleName(), result.resultCode()->code(),
                          result.resultMessage(), referred == id ? "own" : toText(referred));
    }

    void broadcast() { client.notifyResultEventListeners(*std::make_shared<ResultEvent>()); }

    ScriptedServer server;
    // Must be declared after the server, whose address it reads while it is built. The recorder
    // comes last and is added in the body of the constructor, when all members exist.
    Client client{
        std::make_shared<ConnectionTarget>(ConnectionProtocol::HTTPS, server.address() + "prefix/", 1)};
    ResultRecorder recorder;
};

} // namespace

TEST_F(URLConnectionTest, NumbersOnlyTheCommandsThatItSends)
{
    EXPECT_EQ(messageOf([&] {
                  client.call({"a", "b"}, {1});
              }),
              "Length of provided keys and values must be equal! Both arrays must be non-null!");
    EXPECT_THROW(Client().call(), Error);
    EXPECT_THROW(Client(std::make_shared<ConnectionTarget>()).call(), Error);

    // The calls that threw have used up no number, so this one is still 1. The list goes out as
    // list=x and list=y, the second flag adds nothing to the first, and the connection itself adds
    // cmdId and eventClass.
    EXPECT_EQ(client.call({"flag", "list", "flag"}, {true, ValueList{"x", "y"}, false}), 1u);
    EXPECT_EQ(recorder.next().eventId(), 1u);
    const SeenRequest request = server.requests().at(0);
    EXPECT_EQ(request.method + ' ' + request.path, "GET /prefix/page");
    EXPECT_EQ(
        request.variables,
        (QMap<QString, QStringList>{
            {"flag", {"true"}}, {"list", {"x", "y"}}, {"cmdId", {"1"}}, {"eventClass", {PLAIN_CLASS}}}));
    EXPECT_EQ(client.call({}, {}), 2u);
}

TEST_F(URLConnectionTest, MakesExactlyOneResultOfEveryReply)
{
    const QByteArray good = frame(PLAIN_CLASS, outcome("ok"));
    // 200,000 elements inside one another would exhaust the stack of a reader that calls itself
    // for each level. The text in the middle must still come out as "x".
    const QByteArray deep = QByteArray("<a>").repeated(200'000) + "x" + QByteArray("</a>").repeated(200'000);
    const QString unreadable = "URLResultEvent|invalid_message_format|";
    const QString unknownClass = unreadable + "invalid / unknown url result event class \"%1\"|own";
    // The last field tells the kinds of reply apart. A result that can be read carries the number
    // that it states, as a rule 77. A reply that is empty or no event at all gives 0. One that
    // begins as an event but is cut off, names an unknown class or lacks what its class demands
    // falls back to URLResultEvent with the number of the command sent.
    const std::pair<QByteArray, QString> cases[] = {
        {good, "URLResultEvent|ok|m|77"},
        {"\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- hi -->\n"
             + frame("\n test.PickyResult\n", outcome(" AUTH_Error ", " 77 ", "<![CDATA[<ü>]]> &amp;"),
                     "<body/>")
             + '\n',
         "PickyResult|auth_error|<ü> &|77"},
        {frame(PLAIN_CLASS, outcome("busy") + outcome("ok")),
         "URLResultEvent|unknown result code: \"busy\"|m|77"},
        {frame(PLAIN_CLASS, ""), "URLResultEvent|unknown result code: \"undefined\"|undefined|0"},
        {frame(PLAIN_CLASS, outcome("ok", "77.9")), "URLResultEvent|ok|m|77"},
        {frame(PLAIN_CLASS, outcome("ok", "-1")), "URLResultEvent|ok|m|4294967295"},
        {frame(PLAIN_CLASS, outcome("ok", "1e300")), "URLResultEvent|ok|m|0"},
        {frame(PLAIN_CLASS, outcome("ok", "nan")), "URLResultEvent|ok|m|0"},
        {"", unreadable + "null|0"},
        {"Service unavailable", unreadable + "null|0"},
        {"<html><body/></html>", unreadable + "null|0"},
        {"<event/>", unknownClass.arg("undefined")},
        {frame("no.Such", outcome("ok")), unknownClass.arg("no.Such")},
        {frame("de.sarvint.logic.communication.connection::ResultEvent", outcome("ok")),
         unknownClass.arg("de.sarvint.logic.communication.connection::ResultEvent")},
        {good.chopped(3), unreadable + "null|own"},
        {QByteArray("\xFF\xFE<\0e\0", 6), unreadable + "null|own"},
        {"<event><class>test::PickyResult</class></event>", unreadable + "null|own"},
        {frame("test::PickyResult", outcome("ok")), "URLResultEvent|ok|m|own"},
        {frame(PLAIN_CLASS, outcome("ok", "77", "gr\xFCn")), "URLResultEvent|ok|gr\uFFFDn|77"},
        {frame(PLAIN_CLASS, outcome("ok", "77", deep)), "URLResultEvent|ok|x|77"},
        {"<!DOCTYPE event [<!ENTITY a 'ha'><!ENTITY b '&a;&a;'><!ENTITY c SYSTEM 'file:///etc/passwd'>]>"
             + frame(PLAIN_CLASS, outcome("ok", "77", "&b;&c;")),
         "URLResultEvent|ok|&b;&c;|77"},
    };
    // The referring number is cut to an unsigned whole number of 32 bits: 77.9 gives 77, -1 wraps
    // round to 4294967295, and 1e300 and nan give 0. Entities that a reply declares for itself
    // stay as text, "&b;&c;". The message is limited to 200 characters because of the deeply
    // nested case.
    for (const auto& [reply, result] : cases)
        EXPECT_EQ(resultOf(Answer::of(reply)), result) << reply.left(200).toStdString();

    // A readable event counts even with status 500, whereas 404 makes a plain ResultEvent that
    // refers to no command, whatever the body says.
    EXPECT_EQ(resultOf(Answer::of(good, 500)), "URLResultEvent|ok|m|77");
    EXPECT_EQ(resultOf(Answer::of(good, 404)), "ResultEvent|failed|HTTP 404: not found|0");
    // One result for each case and one each for the 500 and the 404: no reply was told twice.
    EXPECT_EQ(recorder.results.size(), std::size(cases) + 2);
}

TEST_F(URLConnectionTest, TellsWhileItBroadcastsWhichCommandTheResultEnds)
{
    CommandId ending = 0;
    // Must be read inside the reaction, because the number is there only while the broadcast runs
    // and is 0 again afterwards.
    recorder.reaction = [&] { ending = client.endingCommand(); };
    const auto endOf = [&](const Answer& answer) {
        server.answerWith(answer);
        const CommandId id = client.call();
        recorder.next();
        return ending == id ? QString("own") : toText(ending);
    };
    // The result itself refers to 77 here, and to no command in the next two, but the number of
    // the command that was really sent is what counts.
    EXPECT_EQ(endOf(Answer::of(frame(PLAIN_CLASS, outcome("ok", "77")))), "own");
    EXPECT_EQ(endOf(Answer::of("gone", 404)), "own");
    EXPECT_EQ(endOf(Answer::of("<html/>")), "own");
    EXPECT_EQ(endOf(Answer::hangUpAfter()), "own");
    const ScriptedServer trustedInstead;
    EXPECT_EQ(endOf(Answer::of("")), "own");

    EXPECT_EQ(client.endingCommand(), 0u);
    // This broadcast belongs to no command, so the listener must see 0 and not the number of the
    // last one that ended.
    broadcast();
    EXPECT_EQ(ending, 0u);
}

TEST_F(URLConnectionTest, ReportsABrokenConnectionWithTheCommandsNumber)
{
    // The message must not be empty and must hold no question mark, which is where a query with
    // its password would begin.
    const auto matches = [](const char* code) {
        return testing::MatchesRegex(std::string("URLResultEvent\\|") + code + "\\|[^?]+\\|own");
    };
    const QByteArray whole = Answer::of(frame(PLAIN_CLASS, outcome("ok"))).bytes;
    // Breaks off before the first byte, after 20 bytes and one byte short of the end. Even a reply
    // that lacks just its last byte is a broken connection, not a result.
    for (const QByteArray& sent : {QByteArray(), whole.first(20), whole.chopped(1)})
        EXPECT_THAT(resultOf(Answer::hangUpAfter(sent)).toStdString(), matches("io_error"));
    // Three calls, three requests: a command is not sent a second time after a break, when the
    // server may have carried it out already.
    EXPECT_EQ(server.requests().size(), 3u);

    // As long as this second server lives, the connection to the first one fails with a security
    // error before a request gets through, so the count below stays at 3.
    const ScriptedServer trustedInstead;
    EXPECT_THAT(resultOf({whole}).toStdString(), matches("security_error"));
    EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(URLConnectionTest, GivesUpAfterTenSilentSecondsAndFailsALoginUnderWay)
{
    client.start();
    // The client's connect step does nothing, so the state of a login under way is set by hand.
    client.internalSetLoginState(LoginState::LOGGING_IN);
    server.answerWith(Answer::silence());
    const CommandId id = client.call();
    // The request has to be at the server before the clock is moved, so that the silence being
    // measured is that of a command already sent.
    ASSERT_TRUE(waitUntil([&] { return !server.requests().empty(); }));

    // 9,999 ms bring no result and one more ends the command, so the limit is exactly 10,000 ms.
    // The same failure also ends the login.
    advance(9999ms);
    EXPECT_THAT(recorder.results, IsEmpty());
    advance(1ms);
    EXPECT_EQ(recorder.results.at(0)->resultCode(), ResultCode::RC_IO_ERROR);
    EXPECT_EQ(recorder.results.at(0)->referringCommandId(), id);
    EXPECT_EQ(client.loginState(), LoginState::LOGIN_FAILED);
}

TEST_F(URLConnectionTest, LogsNoPasswordThatAReplyQuotes)
{
    const LogCapture log;
    const QByteArray quote = "/prefix/page?password=s3cret+word&amp;cmdId=1";
    resultOf(Answer::of("<h1>Cannot GET " + quote + " just now<br></h1>", 500));
    resultOf(Answer::of(frame(PLAIN_CLASS, outcome(quote, quote, quote))));

    // The query goes from its question mark to the end of the command number, while the path and
    // the words around it stay readable in the log.
    EXPECT_TRUE(log.text().contains("for event: <h1>Cannot GET /prefix/page just now<br></h1>"));
    EXPECT_TRUE(log.text().contains("invalid referring command id \"/prefix/page\""));
    EXPECT_FALSE((log.text() + recorder.results.back()->toString()).contains("s3cret"));
}

TEST_F(URLConnectionTest, LogsNoPasswordThatItSentWhereverAReplyQuotesIt)
{
    const LogCapture log;
    // No question mark opens a query here, and "=" and "&" are written as %3D and %26. The value
    // is found by the name before it and ends where the encoded cmdId follows.
    resultOf(Answer::of("<h1>user_password%3Ds3cret word%26cmdId%3D1 refused<br></h1>", 500));
    resultOf(Answer::of(frame(PLAIN_CLASS, outcome("ok", "s3cret+word", "Wrong: s3cret%20word"))));

    EXPECT_TRUE(log.text().contains("for event: <h1>user_password refused<br></h1>"));
    // The value that was sent is cut out wherever it stands, whether its blank is written as + or
    // %20. As referring number "s3cret+word" shrinks to nothing, and the message to "Wrong: ".
    EXPECT_TRUE(log.text().contains("invalid referring command id \"\""));
    EXPECT_EQ(recorder.results.back()->resultMessage(), "Wrong: ");
    EXPECT_FALSE((log.text() + recorder.results.back()->toString()).contains("s3cret"));
}

TEST_F(URLConnectionTest, LogsNoPushTokenOfAReplyThatBreaksOff)
{
    const LogCapture log;
    // Breaks off inside the second token, so the masking cannot wait for a closing tag: what
    // follows the open deviceId goes up to the end of the text.
    resultOf(Answer::of("<event><deviceIds>0123abcd</deviceIds><links><deviceId>0123abcd"));
    EXPECT_TRUE(log.text().contains("for event: <event><deviceIds>***</deviceIds><links><deviceId>***"));
    EXPECT_FALSE(log.text().contains("0123abcd"));
}

TEST(Redaction, RemovesQueriesAndTheSentPasswordsHoweverTheyAreQuotedAndNothingElse)
{
    // The field sent holds the passwords known to have been sent. Where it is empty, a password
    // has to be recognised by the form of the text alone.
    struct Case {
        QString text, logged;
        QStringList sent = {};
    };
    // In "user_password=pa&cmdId=ss&cmdId=1" no number follows the first cmdId, so that still
    // belongs to the password. Ending there would leave "ss" in the log.
    const Case cases[] = {
        {"\"https://h/a?x=1&y=2\" and http://h/b?z failed", "\"https://h/a\" and http://h/b failed"},
        {"<p>/login?user_password=it's <b> c&cmdId=2&eventClass=a::B</p>", "<p>/login</p>"},
        {"QUERY: user_name=a&user_password=b&cmdId=2 sent", "QUERY: user_name=a&user_password sent"},
        {"next=%2Flogin%3Fuser_password%3Db%26cmdId%3D2", "next=%2Flogin%3Fuser_password"},
        {"<?xml version='1.0'?><a>Wrong password? Try again?</a>",
         "<?xml version='1.0'?><a>Wrong password? Try again?</a>"},
        // Decoded: the password ends only where the command number follows it.
        {"GET /login?user_name=a&user_password=pa ss&cmdId=1 failed", "GET /login failed"},
        {"GET /login?user_password=pa\nss&amp;x&cmdId=1&eventClass=a::B failed", "GET /login failed"},
        {"GET /login?user_password=pa&cmdId=ss&cmdId=1&eventClass=a::B failed", "GET /login failed"},
        {"user_newPassword=pa ss\r\nss&cmdId=1 sent", "user_newPassword sent"},
        // Its "=" and "&" as HTML or JSON write them.
        {"<p>user_password&#61;pa ss&amp;cmdId&#61;1 refused</p>", "<p>user_password refused</p>"},
        {R"({"error":"user_password\u003dpa ss\u0026cmdId\u003d1"})", R"({"error":"user_password"})"},
        {"<p>user_password&#x3D;pa ss</p>", "<p>user_password"},
        // Cut, or in another order: no end is sure, so the rest goes.
        {"Cannot GET /login?user_name=a&user_password=pa ss&cmd... (cut)", "Cannot GET /login"},
        {"GET /login?cmdId=1&user_password=pa ss failed", "GET /login"},
        {"GET /login?user_name=a&user_passw... failed", "GET /login failed"},
        // Encoded, once or twice, in any case.
        {"GET /login?user_password=pa%20ss%26x&cmdId=1&eventClass=a::B 404", "GET /login 404"},
        {"next=%2Flogin%3FUSER_PASSWORD%253Dpa%2520ss%2526x failed", "next=%2Flogin%3FUSER_PASSWORD failed"},
        // A password that was sent goes wherever it stands, however it is written, even where the rest
        // cannot tell where it ends.
        {"Cannot GET /login?user_password=pa&cmdId= ss&cm... (cut)", "Cannot GET /login", {"pa&cmdId= ss"}},
        {"user_password%3Dpa ss%26cmdId%3D1 failed", "user_password failed", {"pa ss"}},
        {"Wrong password 'p\u00e4&s s' for a", "Wrong password '' for a", {"p\u00e4&s s"}},
        {"as sent p%C3%A4%26s+s, with blanks p%c3%a4%26s%20s, twice p%25C3%25A4%2526s%2Bs",
         "as sent , with blanks , twice ",
         {"p\u00e4&s s"}},
        {"<p>p&#xE4;&amp;s s, p&#228;&#38;s&#32;s</p>", "<p>, </p>", {"p\u00e4&s s"}},
        {R"({"m":"p\u00E4\u0026s s \"a\\b\/c\""})", R"({"m":""})", {"p\u00e4&s s \"a\\b/c\""}},
        {R"(p\ud83d\uDE00 and p&#128512; and p%F0%9F%98%80)", " and  and ", {"p\U0001F600"}},
        {"old: pass, new: passport", "old: , new: ", {"pass", "passport"}},
        // Its characters by their HTML names, which tell case apart as the password does.
        {"<h1>Wrong: s3cret&nbsp;word</h1>", "<h1>Wrong: </h1>", {"s3cret word"}},
        {"p&auml;&plus;&equals;&percnt;s, p&Auml;+=%s", ", p&Auml;+=%s", {"p\u00e4+=%s"}},
        {"a&AMP;b&lt;c&NonBreakingSpace;d&lbrack;&bsol;&rsqb;&Hat;&lowbar;&verbar;&tilde;",
         "",
         {"a&b<c\u00a0d[\\]^_|\u02dc"}},
        {"xSECRETx, xSecretx, xsecretx, xs&#X65;cretx", "xSECRETx, xSecretx, xx, xx", {"secret"}},
        // Texts without a password stay as they are.
        {"Password: at least 8 characters. Forgot your password?",
         "Password: at least 8 characters. Forgot your password?"},
        {"user_password missing (cmdId=3)", "user_password missing (cmdId=3)"},
    };
    // Of the passwords "pass" and "passport" the longer must not be cut by the shorter, or "port"
    // would stay behind. Case counts: for "secret" the text xSECRETx stays, while xsecretx becomes
    // xx. The same holds for names of characters, so &auml; matches the password's letter and
    // &Auml; does not.
    for (const auto& [text, logged, sent] : cases)
        EXPECT_EQ(withoutQueries(text, sent), logged) << text.toStdString();
}

TEST_F(URLConnectionTest, AListenerThatLeavesMakesTheOneBehindItMissThatResult)
{
    ResultRecorder second, third, late;
    // The third recorder is added twice on purpose: both entries are kept, and it is called once
    // for each of them.
    for (auto* listener : {&second, &third, &third})
        client.addResultEventListener(listener);
    recorder.reaction = [&] {
        client.removeResultEventListener(&recorder);
        client.addResultEventListener(&late);
    };
    const auto counts = [&] {
        return std::array{recorder.results.size(), second.results.size(), third.results.size(),
                          late.results.size()};
    };

    broadcast();
    // When the recorder removes itself, the second moves up into its place, which the walk has
    // already passed, so it misses this result. The third gets its two, and the late one, added at
    // the end during the broadcast, is still reached.
    EXPECT_THAT(counts(), ElementsAre(1, 0, 2, 1));
    // Takes away one of the two entries, so the third goes from 2 to 3 in the next broadcast. The
    // second is reached this time, as nobody leaves.
    client.removeResultEventListener(&third);
    broadcast();
    EXPECT_THAT(counts(), ElementsAre(1, 1, 3, 2));
}

TEST_F(URLConnectionTest, ADestroyedListenerIsNeverCalledAndCostsNoOtherItsResult)
{
    // Held by pointers so that the reaction of the first can destroy both of them in the middle of
    // the broadcast.
    auto quitter = std::make_shared<ResultRecorder>();
    auto victim = std::make_shared<ResultRecorder>();
    ResultRecorder last, late;
    for (auto* listener : {quitter.get(), victim.get(), &last})
        client.addResultEventListener(listener);
    victim->reaction = [] { ADD_FAILURE() << "called after its end"; };
    quitter->reaction = [&] {
        quitter.reset();
        victim.reset();
        client.addResultEventListener(&late);
    };

    broadcast();
    // Unlike a removal, the end of a listener must not shift the walk: the last one stands right
    // behind the two that are gone and still gets its result, exactly once.
    EXPECT_EQ(last.results.size(), 1u);
    EXPECT_EQ(late.results.size(), 1u);
}
