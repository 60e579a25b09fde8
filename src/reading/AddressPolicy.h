#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace pelko {

// Where an address leads, as far as reading the web is concerned.
enum class AddressReach {
    // Anywhere on the internet at large: a web page may be read there.
    internet,
    // The person's own machine or network: loopback, private ranges (10/8, 172.16/12,
    // 192.168/16, the carrier-grade 100.64/10), link-local (169.254/16, which holds the cloud
    // metadata service, fe80::/10), unique-local (fc00::/7), the old site-local fec0::/10.
    ownNetwork,
    // Never a web server: unspecified, multicast, broadcast and reserved ranges.
    never,
};

// The reach of one address. IPv6 forms that carry an IPv4 address (IPv4-mapped ::ffff:a.b.c.d,
// IPv4-compatible ::a.b.c.d, NAT64 64:ff9b::/96, 6to4 2002::/16) reach what their IPv4 address
// reaches.
AddressReach reachOf(const QHostAddress &address);

// Decides which machines Pelko's reading may connect to, and how it learns a host's addresses.
// Every web read (pages, feeds, feed look-ups, redirects, page pictures, briefs, share titles,
// the update feed) resolves the host once through the policy, checks every address it got, and
// connects to a checked address (the name kept for the Host header and TLS): a name that
// resolves to the person's own network is refused, so a web page, a feed or an agent answer
// cannot make Pelko read the router, a local service or the cloud metadata address and hand what
// it read to the agent. A host the person said lies on their own network (a trusted site marked
// so) may resolve there.
//
// The policy travels with the network access manager the reading roads already take: attach()
// sets it, of() reads it, and a manager without one reads with the system's policy.
class AddressPolicy {
public:
    // The addresses of a host name; an empty list when it has none or the look-up failed.
    using Resolver = std::function<QCoro::Task<QList<QHostAddress>>(QString host)>;
    // Where the connection for a checked address goes: the address itself, unless a test routes
    // every address to its loopback server.
    using Route = std::function<QHostAddress(const QHostAddress &checked)>;

    struct Options {
        // None: the system's resolver, given kLookupTimeout.
        Resolver resolve;
        // Hosts (lower case, ASCII) that may lie on the own network whatever the settings say.
        QStringList ownNetworkHosts;
        // None: the checked address itself.
        Route route;
    };

    static constexpr std::chrono::milliseconds kLookupTimeout{10'000};

    explicit AddressPolicy(Options options = {});

    // The policy of a manager without one: the system's resolver, no host on the own network.
    static std::shared_ptr<const AddressPolicy> system();
    // The system's policy, with the hosts PELKO_OWN_NETWORK_HOSTS names (separated by commas)
    // allowed on the own network: a machine the person runs Pelko against on purpose.
    static std::shared_ptr<const AddressPolicy> fromEnvironment();
    // Sets the policy every read through `manager` follows.
    static void attach(QNetworkAccessManager *manager, const std::shared_ptr<const AddressPolicy> &policy);
    // The policy attached to `manager`, or the system's.
    static std::shared_ptr<const AddressPolicy> of(const QNetworkAccessManager *manager);

    // The outcome of checking a host: the addresses to try in order, or why there are none.
    struct Check {
        QList<QHostAddress> addresses; // empty when refused
        QString refusal;               // for the log: why the host is not read
        bool unresolved = false;       // the name gave no address: nothing is known of it yet
        bool ok() const { return !addresses.isEmpty(); }
    };

    // Resolves `host` (a literal address is taken as it is) and checks every address it gave:
    // all must reach the internet, or the own network when `ownNetworkAllowed` (or when the host
    // is one of the policy's own-network hosts); one address elsewhere refuses the whole host,
    // since whoever answers for the name chooses which address a connection takes. The
    // addresses come back routed (see Route).
    QCoro::Task<Check> check(QString host, bool ownNetworkAllowed) const;

    // Whether the policy itself lets `host` lie on the own network.
    bool ownNetworkHost(const QString &host) const;

    // The host of a link as own-network hosts and sites compare it: lower-case ASCII, without a
    // final dot nor a leading "www.".
    static QString hostKey(const QString &host);

private:
    Options m_options;
};

} // namespace pelko
