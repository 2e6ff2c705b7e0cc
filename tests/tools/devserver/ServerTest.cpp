/*
 * Drives the development server through real HTTPS requests, and checks its replies, its
 * announcements and the state behind them. `get` signs each request with the fixture's `user` and
 * `password`, so a test that changes them speaks for another account from then on. `call` parses
 * the reply into `reply`, and `text` reads from there, so it tells of the latest `call` only.
 * Requests that stay open run in threads of their own, while the test's thread waits for the
 * server to see them.
 */
#include "tools/devserver/Server.h"

#include "BuildSettings.h"
#include "tests/support/Testing.h"
#include "tools/devserver/Demo.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <httplib.h>
#include <pugixml.hpp>

#include <future>

using namespace devserver;
using namespace rig;
using testing::HasSubstr;

namespace {

class DevServer : public testing::Test {
protected:
    using Variables = std::map<std::string, std::string>;

    // Each request gets a client of its own, so several threads can ask at once and a held reply
    // blocks no other request.
    std::unique_ptr<httplib::SSLClient> connect() const
    {
        auto client = std::make_unique<httplib::SSLClient>("localhost", server.port());
        client->set_ca_cert_path(server.caFile());
        client->set_connection_timeout(timeLeft());
        client->set_read_timeout(timeLeft());
        client->set_write_timeout(timeLeft());
        // `get` has already encoded the values; a second pass could alter them.
        client->set_url_encode(false);
        return client;
    }

    httplib::Result get(const std::string& command, Variables variables = {}) const
    {
        // `insert` keeps entries that exist, so a test can override these defaults through
        // `variables`.
        variables.insert({{"user_name", user}, {"user_password", password}, {"eventClass", "a::Result"}});
        auto path = "/OrvaneServer/" + command + "?cmdId=7";
        for (const auto& [name, value] : variables)
            path += '&' + name + '=' + QUrl::toPercentEncoding(value.c_str()).toStdString();
        return connect()->Get(path);
    }

    /// Gives the result code, and keeps the reply for `text`.
    std::string call(const std::string& command, const Variables& variables = {})
    {
        const auto response = get(command, variables);
        EXPECT_TRUE(response && reply.load_string(response->body.c_str())) << command;
        return text("result/code");
    }

    // Takes an XPath below the root element. A node that is missing reads as "", just like an
    // empty one.
    std::string text(const std::string& path) const
    {
        return reply.select_node(("/event/" + path).c_str()).node().text().get();
    }

    std::string user = settings::DEMO_USER;
    std::string password = settings::DEMO_PASSWORD;
    // Declared before `server`, whose callback fills it, so that it is destroyed after the server.
    std::vector<std::string> announced;
    Server server{[this](const std::string& line) { announced.push_back(line); }};
    pugi::xml_document reply;
};

TEST_F(DevServer, TakesAnAccountFromRegistrationToDeletion)
{
    user = "ada@example.com";
    // Characters with a meaning in a query, and one beyond ASCII, which arrive intact only if they
    // are encoded.
    password = "a+b &%41=ü";
    const std::string number = "00441632960001";
    EXPECT_EQ(get("version")->body, "1.0");
    EXPECT_EQ(call("account/add", {{"user_firstname", "<Ada>"}, {"user_zip", "123"}}), "ok");
    EXPECT_EQ(text("class"), "a::Result");
    EXPECT_EQ(text("result/refId"), "7");
    EXPECT_EQ(server.account(user)->password, password);

    EXPECT_EQ(call("phonenumber/add", {{"phone_number", number}}), "ok");
    EXPECT_THAT(announced, ElementsAre(HasSubstr(server.lastCode())));
    // The number still waits for its code, and only confirmed numbers can be linked.
    EXPECT_EQ(call("link", {{"device_id", "d"}, {"phone_numbers", number}}), "failed");
    EXPECT_EQ(call("phonenumber/confirm", {{"phone_number", number}, {"tan", "0"}}), "failed");
    EXPECT_EQ(call("phonenumber/confirm", {{"phone_number", number}, {"tan", server.lastCode()}}), "ok");
    EXPECT_EQ(call("link", {{"device_id", "d"}, {"phone_numbers", number}}), "ok");

    EXPECT_EQ(call("account/update", {{"user_zip", ""}, {"user_newPassword", "next"}}), "ok");
    // The request still carries the old password, which the update has just replaced.
    EXPECT_EQ(call("login"), "auth_error");
    password = "next";
    EXPECT_EQ(call("login"), "ok");
    EXPECT_EQ(text("loginResult/account/firstname"), "<Ada>");
    EXPECT_EQ(text("loginResult/account/zip"), "");
    EXPECT_EQ(text("loginResult/links[deviceId='d']/phoneNumber"), number);
    EXPECT_EQ(server.activeUser(), user);

    // Given oldest first but listed newest first, so "new" becomes `textMessage[1]`.
    server.addMessages(user, {{"old"}, {"new", "a & b"}});
    EXPECT_EQ(call("messages/get"), "ok");
    EXPECT_EQ(text("textMessages/textMessage[1]/content"), "a & b");
    const auto newId = text("textMessages/textMessage[1]/id");
    const auto oldId = text("textMessages/textMessage[2]/id");
    EXPECT_EQ(call("messages/update", {{"message_id", newId}, {"delete", "true"}}), "ok");
    EXPECT_EQ(call("messages/update", {{"message_id", oldId}, {"is_read", "true"}}), "ok");
    call("messages/get");
    EXPECT_EQ(text("textMessages/textMessage[title='old']/isUnread"), "false");
    // An empty id means that there is no second message: the deleted one is gone.
    EXPECT_EQ(text("textMessages/textMessage[2]/id"), "");

    EXPECT_EQ(call("account/resetRequest"), "ok");
    EXPECT_EQ(call("account/delete"), "ok");
    EXPECT_EQ(call("account/resetRequest"), "PASS_RESET_NOT_EXISTING_ACCOUNT");
}

TEST_F(DevServer, RefusesWhatTheRealServerRefuses)
{
    EXPECT_EQ(call("account/add"), "account_exists");
    EXPECT_EQ(get("nothing")->status, 404);

    user = "other@example.com";
    server.setAccount(user, {password});
    // The number is a confirmed one of the demo account, so no other account can claim it.
    EXPECT_EQ(call("phonenumber/add", {{"phone_number", DEMO_PHONE_NUMBER}}), "phonenumber_exists");
    // Seven characters are too few; a number needs at least nine, with its leading zeros.
    EXPECT_EQ(call("phonenumber/add", {{"phone_number", "0049171"}}), "Brevalis_ConnectionException");
    EXPECT_EQ(call("messages/update", {{"message_id", "1"}, {"delete", "true"}}), "failed");

    password = "wrong";
    // The password is checked before any parameter is read, so the commands need none here.
    for (const auto* command : {"login", "link", "account/update", "account/delete", "phonenumber/add",
                                "phonenumber/confirm", "messages/get", "messages/update"})
        EXPECT_EQ(call(command), "auth_error") << command;
}

TEST_F(DevServer, PushesAMessageToTheLinkedDevicesOnly)
{
    const auto firstLineFor = [this](const std::string& token) {
        // The request blocks until its line has come, hence the thread. Returning false from the
        // receiver ends the stream. Line feeds within a text are escaped, so "}\n" can only be the
        // end of a payload.
        return std::async(std::launch::async, [this, token] {
            QByteArray received;
            connect()->Get("/push/" + token + "/raw", [&](const char* data, std::size_t size) {
                return !received.append(data, static_cast<qsizetype>(size)).endsWith("}\n");
            });
            return QJsonDocument::fromJson(received).object();
        });
    };
    call("login");
    // `text` is evaluated before `call` replaces the reply, so it still reads the number from the
    // login.
    call("link", {{"device_id", "mine"}, {"phone_numbers", text("loginResult/links/phoneNumber")}});
    auto mine = firstLineFor("mine");
    auto foreign = firstLineFor("foreign");
    // The threads may not have reached the server yet, and both streams have to be open before
    // anything is pushed.
    ASSERT_TRUE(waitUntil([&] { return server.subscriptions().size() == 2; }));

    // Goes out before the push to "foreign". If it reached that device as well, the first line
    // there would hold this text and not "other".
    server.deliver(user, {"Hi", "\"a\\b\"\nü"});
    server.push("foreign", R"({"contentText":"other"})");
    EXPECT_EQ(mine.get()["contentText"].toString(), "\"a\\b\"\nü");
    EXPECT_EQ(foreign.get()["contentText"].toString(), "other");
}

TEST_F(DevServer, ReplacesDropsOrHoldsOneReply)
{
    // Each request uses up one of these, in the order in which they were added.
    server.intercept("account/delete", {.code = "failed"});
    server.intercept("account/delete", {.body = "busy", .status = 503});
    server.intercept("account/delete", {.drop = true});
    server.intercept("account/delete", {.hold = true});
    EXPECT_EQ(call("account/delete"), "failed");
    EXPECT_EQ(get("account/delete")->status, 503);
    // A dropped reply leaves a result without a response, which counts as false.
    EXPECT_FALSE(get("account/delete"));
    // None of the three replaced replies has let the command itself run.
    EXPECT_TRUE(server.account(user));

    auto held = std::async(std::launch::async, [&] { return get("account/delete"); });
    // The three earlier requests count too, so the held one is the fourth.
    ASSERT_TRUE(waitUntil([&] { return server.requests("account/delete").size() == 4; }));
    // The account is already deleted: only the reply is held, not the command. It also shows that
    // other requests are still answered meanwhile.
    EXPECT_EQ(call("login"), "auth_error");
    EXPECT_EQ(held.wait_for(0s), std::future_status::timeout);
    server.releaseReplies();
    EXPECT_THAT(held.get()->body, HasSubstr("<code>ok</code>"));
}

TEST_F(DevServer, CutsItsConnectionsWhenStoppedAndComesBackWithItsState)
{
    call("account/update", {{"user_zip", "1"}});
    server.intercept("version", {.hold = true});
    auto held = std::async(std::launch::async, [&] { return get("version"); });
    // Without this wait the server could stop before the request arrives, and the test would see a
    // refused connection instead of a cut one.
    ASSERT_TRUE(waitUntil([&] { return !server.requests("version").empty(); }));
    const int port = server.port();

    server.stop();
    EXPECT_FALSE(held.get());
    EXPECT_FALSE(get("version"));

    server.start();
    // Clients keep the address they were given, so the port has to stay the same across a restart.
    EXPECT_EQ(server.port(), port);
    call("login");
    EXPECT_EQ(text("loginResult/account/zip"), "1");
}

} // namespace
