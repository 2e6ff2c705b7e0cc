/*
 * Builds the fixed content that a new `Server` starts with: one account and its messages. The
 * server's constructor stores the account under the demo user first, and then adds the messages to
 * it. The texts stay the same between runs, while the message times are counted back from the
 * `now` that is passed in.
 */
#include "tools/devserver/Demo.h"

#include "BuildSettings.h"

#include <chrono>

namespace devserver {

Account demoAccount()
{
    // The list and the link name the same number, so the number belongs to the account and one
    // device has it. Designated initializers must keep the order of the fields in `Account`.
    return {.password = settings::DEMO_PASSWORD,
            .firstName = "Mara",
            .lastName = "Lindner",
            .street = "Lindenallee 12",
            .zip = "20259",
            .phoneNumbers = {DEMO_PHONE_NUMBER},
            .links = {{"maras-old-phone", DEMO_PHONE_NUMBER}}};
}

// `Server::addMessages` stores these in the order given here and numbers them as it goes, so a new
// entry belongs where its age puts it.
std::vector<Message> demoMessages(std::int64_t now)
{
    using namespace std::chrono_literals;
    constexpr bool READ = true;
    constexpr bool UNREAD = false;
    // Hours and minutes convert without loss to milliseconds, the unit of `now`. An age of 6min is
    // 360000, so a `now` of 1000000000 gives 999640000.
    const auto ago = [now](std::chrono::milliseconds age) { return now - age.count(); };
    return {
        {"Welcome to Orvane",
         "Messages for your number now arrive here.\n\nTap one to read it. Hold one to select several, and "
         "mark or delete them together.",
         "004915550100", READ, ago(290h + 12min)},
        {"Your library books are due on Friday",
         "Two loans end this week: \"A Field Guide to Clouds\" and \"Bread & Patience\". You can renew them "
         "once more at the desk or online.",
         "004940555012", READ, ago(197h + 41min)},
        {"Grüße aus Südtirol!",
         "Sonne, Knödel und 1400 Höhenmeter in den Beinen. Nächstes Jahr kommst du mit, keine Ausreden. "
         "Liebe Grüße, Jürgen",
         "00491713920017", READ, ago(122h + 5min)},
        {"Heating maintenance at Lindenallee 12: no hot water on Tuesday morning",
         "Dear residents,\n\nthe boiler gets its yearly service on Tuesday between 8:00 and 12:00. There "
         "will "
         "be no heating and no hot water during that time.\n\nThe technician also has to bleed the radiators "
         "on the upper floors. If you are not at home, please leave a key with a neighbour or with Mr Okafor "
         "on the ground floor.\n\nPlease keep the cellar corridor clear, and move bicycles to the yard the "
         "evening before.\n\nThank you for your patience,\nyour property management",
         "004940555077", READ, ago(75h + 26min)},
        {"Dentist: Thursday, 9:30",
         "A reminder of your check-up with Dr. Albers. If you cannot come, please tell us a day ahead.",
         "004940555031", UNREAD, ago(49h + 53min)},
        {"Got the tickets!", "Row 7, right in the middle. You owe me 24 € and a large popcorn.",
         "00491713920063", READ, ago(27h + 8min)},
        {"Your bike is ready", "New chain, new brake pads, and the rattle is gone. We are open until 18:30.",
         "004940555048", READ, ago(20h + 34min)},
        {"Parcel 4821 arrives today between 14:00 and 16:00",
         "If nobody is in, we will leave it at the kiosk on the corner, where it waits for seven days.",
         "004915550164", UNREAD, ago(3h + 17min)},
        {"Dinner at 7?", "I'm making the lemon risotto. Bring bread if you pass the bakery.",
         "00491713920063", UNREAD, ago(6min)},
    };
}

} // namespace devserver
