/*
 * Registers its handlers on the server at construction and then works only when a request comes.
 * The settings page is put together anew for each request: values given to `set` come first, then
 * the usual ones, which are read from the server at that moment. The two frame fields and the
 * server's frame mode go together, since the page tells the terminal how its frames will look.
 * Most other answers are fixed texts, and several name pages that the constructor serves as well.
 */
#include "standin/SettingsDesk.h"

#include "standin/Codecs.h"
#include "standin/Deployment.h"

using namespace Qt::StringLiterals;

namespace standin {
namespace {

// Positions run from 0 to 67, so the last usual field, 67, is also the last one sent.
constexpr int fieldCount = 68;

/// By position. The fields left out stay empty, which keeps the terminal's own texts.
Fields usualSettings(const Server& server)
{
    // Built again on each call, so the addresses and the frame mode are those of the moment. With
    // `compressed` true and `enciphered` false, fields 3 and 4 read ON and OFF.
    return {
        {0, "0"},
        {1, server.webServerUrl()},
        {2, "OFF"},
        {3, server.wire.frameMode.compressed ? "ON" : "OFF"},
        {4, server.wire.frameMode.enciphered ? "ON" : "OFF"},
        {5, 10},  // watch lists
        {6, 20},  // instruments in each
        {9, 12},  // longest password
        {10, 30}, // longest PTN
        {11, "Lite"},
        {12, "Streaming"},
        {13, "1.0.0"},
        {14, "Zuno"},
        {17, "Stand-in Securities"},
        {18, "is talking to an invented broker on an invented market. No order reaches an exchange."},
        {19, "Please enter latest 2FA Password."},
        {20, "2FA Password"},
        {21, "Regenerate"},
        {22, "Submit"},
        {23, "Please enter 2FA Password"},
        {24, "Sends you a new 2FA Password."},
        {25, 1},  // a cooling period
        {26, 30}, // of so many seconds,
        {27, 1},  // with a countdown
        {28, "ON"},
        {30, 3}, // news on every kind of device
        {31, "GREEN"},
        {32, "RED"},
        {33, "WHITE"},
        {34, "BLUE"},
        {35, server.url(u"News/NewsHistory.aspx"_s)},
        {36, server.url()},
        {37, "4=Funds$33=Transfer Funds$34=Payout"},
        {38, "ForgotPassword.aspx"},
        {39, "23:30:00"}, // the end of the DGCX day
        {40, "Password/Token/Cipher"},
        {41, "Please enter second consecutive password/token for synchronization"},
        {42, "OFF"},
        {43, "I accept the terms and conditions"},
        {44, server.url(u"Terms.aspx"_s)},
        {45, "10.0.0.2"},
        {46, 3}, // the account menu and its three links
        {47, "My Account"},
        {48, 3},
        {49, "Ledger"},
        {50, "ledger"},
        {51, 3},
        {52, "Contract Notes"},
        {53, "notes"},
        {54, 3},
        {55, "Statements"},
        {56, "statements"},
        {57, 1}, // the event scanner
        {67, "PasswordPolicy.aspx"},
    };
}

Handler answering(const QString& text)
{
    // The text is captured by value because the handler runs long after the constructor's
    // temporaries are gone.
    return [text](const Request& request) { request.answer(text); };
}

} // namespace

SettingsDesk::SettingsDesk(Server& server)
    : m_server(server)
{
    // The handler keeps `this`, so the desk must stay alive and in place for as long as the server
    // may call it.
    server.serve("BrokerSettings.aspx", [this](const Request& request) { sendSettings(request); });
    server.serve(-39, [&server](const Request& request) {
        // The addresses are asked for at each request, where `answering` would fix them at
        // construction. Giving both to one `arg` call keeps a percent sign in the first address
        // from being taken for a place marker.
        request.answer(
            u"Our Research$%1|Contact Us$%2|"_s.arg(server.url(u"Research.aspx"_s), server.url(u"Contact.aspx"_s)));
    });
    server.serve(-63, answering(u"Help.aspx"_s));
    // The adjoining literals make one string without line breaks. Each row ends with a bar and has
    // its columns parted by dollar signs: exchange, market, session, start and end.
    server.serve(-37, answering(u"NSE$Equity$Pre-Open$09:00$09:08|"
                                "NSE$Equity$Normal$09:15$15:30|"
                                "NSE$Derivatives$Normal$09:15$15:30|"
                                "BSE$Equity$Normal$09:15$15:30|"
                                "NSECDS$Currency$Normal$09:00$17:00|"
                                "MCX$Commodity$Normal$10:00$23:30|"_s));
    server.serve(-34, answering(u"NSE Equity$90001$ZZB000000011|"
                                "NSE Derivatives$90001$ZZF000000012|"
                                "BSE Equity$9002$ZZB000000021|"
                                "MCX Commodity$90003$ZZC000000031|"_s));

    // Six of these are linked from elsewhere in this desk: Help by -63, Research and Contact by
    // -39, and Terms, ForgotPassword and PasswordPolicy by the settings fields. A renamed page
    // must change in both places.
    for (const char* page :
         {"Help", "Terms", "ForgotPassword", "PasswordPolicy", "Research", "Contact", "ZunoAllied", "OpenBackOffice"}) {
        const QLatin1StringView name(page);
        server.serve(QString(name + ".aspx"_L1), answering(u"A broker would have its %1 page here."_s.arg(name)));
    }
}

void SettingsDesk::set(int position, const Word& value)
{
    // From now on this value hides the usual one. For the two frame fields that means a later
    // direct change of `frameMode` no longer shows on the page.
    m_replaced[position] = value;
    // Any value but OFF counts as on, an empty one too.
    if (position == Compression)
        m_server.wire.frameMode.compressed = value != "OFF"_L1;
    if (position == SocketCipher)
        m_server.wire.frameMode.enciphered = value != "OFF"_L1;
}

QStringList SettingsDesk::fields() const
{
    const Fields usual = usualSettings(m_server);
    QStringList all;
    // Every position gets an entry, even an empty one such as 7, because the terminal finds fields
    // by counting separators.
    for (int position = 0; position < fieldCount; ++position)
        all << m_replaced.value(position, usual.value(position));
    return all;
}

void SettingsDesk::sendSettings(const Request& request) const
{
    const QString code = request.value("BrokerCode");
    // A code that can't be deciphered is taken as plain text, so both kinds of request work.
    const auto deciphered = decipherWeb(code);
    // Field 0 is usually "0", which sets a good page apart from the refusal that starts with 1.
    const QString page = deciphered.value_or(code) == brokerCode ? fields().join(u'|') : u"1|Invalid broker code"_s;
    // The cipher is chosen here by the broker code alone, where `WebLink::answer` goes by the
    // whole body, hence the raw answer.
    request.answerRaw(200, (deciphered && m_server.wire.webCipher ? encipherWeb(page) : page).toUtf8());
}

} // namespace standin
