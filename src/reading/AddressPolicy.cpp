#include "reading/AddressPolicy.h"

#include "agent/Latch.h"

#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QTimer>
#include <QUrl>
#include <QVariant>

#include <array>

namespace pelko {

namespace {

// The property of a network access manager that holds its policy.
constexpr char kPolicyProperty[] = "pelkoAddressPolicy";

using Policy = std::shared_ptr<const AddressPolicy>;

bool inRange(quint32 address, quint32 network, int prefix)
{
    const quint32 mask = prefix == 0 ? 0 : ~quint32(0) << (32 - prefix);
    return (address & mask) == (network & mask);
}

constexpr quint32 v4(quint8 a, quint8 b, quint8 c, quint8 d)
{
    return quint32(a) << 24 | quint32(b) << 16 | quint32(c) << 8 | quint32(d);
}

AddressReach reachOfIPv4(quint32 address)
{
    struct Range {
        quint32 network;
        int prefix;
        AddressReach reach;
    };
    static constexpr std::array<Range, 12> ranges{{
        {v4(0, 0, 0, 0), 8, AddressReach::never},           // "this network", unspecified
        {v4(10, 0, 0, 0), 8, AddressReach::ownNetwork},     // private
        {v4(100, 64, 0, 0), 10, AddressReach::ownNetwork},  // carrier-grade shared space
        {v4(127, 0, 0, 0), 8, AddressReach::ownNetwork},    // loopback
        {v4(169, 254, 0, 0), 16, AddressReach::ownNetwork}, // link-local, cloud metadata
        {v4(172, 16, 0, 0), 12, AddressReach::ownNetwork},  // private
        {v4(192, 0, 0, 0), 24, AddressReach::never},        // protocol assignments
        {v4(192, 168, 0, 0), 16, AddressReach::ownNetwork}, // private
        {v4(198, 18, 0, 0), 15, AddressReach::ownNetwork},  // network benchmarks, lab networks
        {v4(224, 0, 0, 0), 4, AddressReach::never},         // multicast
        {v4(240, 0, 0, 0), 4, AddressReach::never},         // reserved, broadcast
        {v4(255, 255, 255, 255), 32, AddressReach::never},
    }};
    for (const Range &range : ranges) {
        if (inRange(address, range.network, range.prefix))
            return range.reach;
    }
    return AddressReach::internet;
}

quint32 ipv4At(const Q_IPV6ADDR &bytes, int offset)
{
    return quint32(bytes[offset]) << 24 | quint32(bytes[offset + 1]) << 16 | quint32(bytes[offset + 2]) << 8 |
        quint32(bytes[offset + 3]);
}

bool zeroBytes(const Q_IPV6ADDR &bytes, int from, int to)
{
    for (int i = from; i < to; ++i) {
        if (bytes[i] != 0)
            return false;
    }
    return true;
}

AddressReach reachOfIPv6(const Q_IPV6ADDR &bytes)
{
    if (zeroBytes(bytes, 0, 10)) {
        if (bytes[10] == 0xff && bytes[11] == 0xff)
            return reachOfIPv4(ipv4At(bytes, 12)); // IPv4-mapped
        if (bytes[10] == 0 && bytes[11] == 0) {
            if (zeroBytes(bytes, 12, 15) && bytes[15] <= 1)
                return bytes[15] == 1 ? AddressReach::ownNetwork : AddressReach::never; // ::1, ::
            return reachOfIPv4(ipv4At(bytes, 12));                                      // IPv4-compatible
        }
    }
    // NAT64 well-known prefix 64:ff9b::/96.
    if (bytes[0] == 0x00 && bytes[1] == 0x64 && bytes[2] == 0xff && bytes[3] == 0x9b && zeroBytes(bytes, 4, 12))
        return reachOfIPv4(ipv4At(bytes, 12));
    // 6to4 2002:a.b.c.d::/48 carries the IPv4 address of its relay end.
    if (bytes[0] == 0x20 && bytes[1] == 0x02)
        return reachOfIPv4(ipv4At(bytes, 2));
    if ((bytes[0] & 0xfe) == 0xfc) // unique-local fc00::/7
        return AddressReach::ownNetwork;
    if (bytes[0] == 0xfe && (bytes[1] & 0xc0) == 0x80) // link-local fe80::/10
        return AddressReach::ownNetwork;
    if (bytes[0] == 0xfe && (bytes[1] & 0xc0) == 0xc0) // site-local fec0::/10 (deprecated)
        return AddressReach::ownNetwork;
    if (bytes[0] == 0xff) // multicast
        return AddressReach::never;
    if (bytes[0] == 0x01 && bytes[1] == 0x00 && zeroBytes(bytes, 2, 8)) // discard-only 100::/64
        return AddressReach::never;
    return AddressReach::internet;
}

// The system's resolver, limited to kLookupTimeout: a look-up that takes longer gives nothing.
QCoro::Task<QList<QHostAddress>> systemResolve(QString host)
{
    Latch done;
    QList<QHostAddress> found;
    QObject context; // its end drops a look-up that answers after the time-out
    QTimer timer;
    const int id = QHostInfo::lookupHost(host, &context, [&](const QHostInfo &info) {
        if (info.error() == QHostInfo::NoError)
            found = info.addresses();
        done.fire();
    });
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &context, [&] {
        QHostInfo::abortHostLookup(id);
        done.fire();
    });
    timer.start(AddressPolicy::kLookupTimeout);
    co_await done.wait();
    co_return found;
}

QString reachText(AddressReach reach)
{
    switch (reach) {
    case AddressReach::internet: return QStringLiteral("internet");
    case AddressReach::ownNetwork: return QStringLiteral("own network");
    case AddressReach::never: return QStringLiteral("not a web address");
    }
    return {};
}

} // namespace

AddressReach reachOf(const QHostAddress &address)
{
    switch (address.protocol()) {
    case QAbstractSocket::IPv4Protocol: return reachOfIPv4(address.toIPv4Address());
    case QAbstractSocket::IPv6Protocol: return reachOfIPv6(address.toIPv6Address());
    default: return AddressReach::never;
    }
}

AddressPolicy::AddressPolicy(Options options) : m_options(std::move(options))
{
    for (QString &host : m_options.ownNetworkHosts)
        host = hostKey(host);
}

std::shared_ptr<const AddressPolicy> AddressPolicy::system()
{
    static const Policy policy = std::make_shared<const AddressPolicy>();
    return policy;
}

std::shared_ptr<const AddressPolicy> AddressPolicy::fromEnvironment()
{
    const QStringList hosts =
        qEnvironmentVariable("PELKO_OWN_NETWORK_HOSTS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (hosts.isEmpty())
        return system();
    Options options;
    for (const QString &host : hosts)
        options.ownNetworkHosts.append(host.trimmed());
    return std::make_shared<const AddressPolicy>(std::move(options));
}

void AddressPolicy::attach(QNetworkAccessManager *manager, const std::shared_ptr<const AddressPolicy> &policy)
{
    if (manager)
        manager->setProperty(kPolicyProperty, QVariant::fromValue(policy));
}

std::shared_ptr<const AddressPolicy> AddressPolicy::of(const QNetworkAccessManager *manager)
{
    if (manager) {
        const QVariant value = manager->property(kPolicyProperty);
        if (value.canConvert<Policy>()) {
            if (Policy policy = value.value<Policy>())
                return policy;
        }
    }
    return system();
}

QString AddressPolicy::hostKey(const QString &host)
{
    QString key = QString::fromLatin1(QUrl::toAce(host));
    if (key.isEmpty())
        key = host;
    key = key.toLower();
    while (key.endsWith(QLatin1Char('.')))
        key.chop(1);
    if (key.startsWith(QLatin1String("www.")))
        key = key.mid(4);
    return key;
}

bool AddressPolicy::ownNetworkHost(const QString &host) const
{
    return !m_options.ownNetworkHosts.isEmpty() && m_options.ownNetworkHosts.contains(hostKey(host));
}

QCoro::Task<AddressPolicy::Check> AddressPolicy::check(QString host, bool ownNetworkAllowed) const
{
    Check result;
    if (host.isEmpty()) {
        result.refusal = QStringLiteral("no host");
        co_return result;
    }
    const bool ownNetwork = ownNetworkAllowed || ownNetworkHost(host);
    // Copied before the first suspension: the policy may be dropped while a look-up runs.
    const Route route = m_options.route;

    QList<QHostAddress> addresses;
    QHostAddress literal;
    if (literal.setAddress(host)) {
        addresses.append(literal);
    } else {
        const Resolver resolve = m_options.resolve;
        QCoro::Task<QList<QHostAddress>> lookup = resolve ? resolve(host) : systemResolve(host);
        addresses = co_await lookup;
    }
    if (addresses.isEmpty()) {
        result.refusal = QStringLiteral("the name has no address");
        result.unresolved = true;
        co_return result;
    }
    for (const QHostAddress &address : std::as_const(addresses)) {
        const AddressReach reach = reachOf(address);
        if (reach == AddressReach::internet || (reach == AddressReach::ownNetwork && ownNetwork))
            continue;
        result.refusal = QStringLiteral("%1 is on the %2").arg(address.toString(), reachText(reach));
        if (reach == AddressReach::never)
            result.refusal = QStringLiteral("%1 is %2").arg(address.toString(), reachText(reach));
        co_return result;
    }
    for (const QHostAddress &address : std::as_const(addresses))
        result.addresses.append(route ? route(address) : address);
    co_return result;
}

} // namespace pelko
