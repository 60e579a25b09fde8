/*
 * Supplies address policies and lookup tables that keep name resolution inside a test. Both attach
 * functions wrap a NameTable in tableResolver and attach the resulting policy to a manager:
 * allowLoopback lists the loopback host as allowed, while routeToLoopback redirects connections
 * instead. addressCases is the single list of names and expected outcomes, and addressTable
 * derives its table from it.
 */
#include "support/TestNetwork.h"

#include <QNetworkAccessManager>

namespace pelko::test {

namespace {

// The list is taken by value so that the coroutine's frame owns it; a reference could dangle
// before the task is awaited.
QCoro::Task<QList<QHostAddress>> answer(QList<QHostAddress> addresses)
{
    co_return addresses;
}

} // namespace

AddressPolicy::Resolver tableResolver(NameTable table, int *lookups)
{
    // The resolver owns its table, but the counter is only pointed to and must outlive the
    // resolver.
    return [table = std::move(table), lookups](const QString &host) {
        if (lookups)
            ++*lookups;
        // Only the host is lowered, so table keys must be lower case: Public.Example finds
        // public.example. An unknown host gets an empty list.
        return answer(table.value(host.toLower()));
    };
}

QHostAddress publicAddress()
{
    return QHostAddress(QStringLiteral("93.184.216.34"));
}

QList<AddressCase> addressCases()
{
    const auto at = [](std::initializer_list<const char *> texts) {
        QList<QHostAddress> addresses;
        for (const char *text : texts)
            addresses.append(QHostAddress(QString::fromLatin1(text)));
        return addresses;
    };
    // One private address is enough to make a name unreadable, which is why split.example expects
    // false despite its public address.
    return {
        {QStringLiteral("public.example"), {publicAddress()}, true},
        {QStringLiteral("loopback.example"), at({"127.0.0.1"}), false},
        {QStringLiteral("loopback6.example"), at({"::1"}), false},
        {QStringLiteral("ten.example"), at({"10.0.0.5"}), false},
        {QStringLiteral("corporate.example"), at({"172.16.3.4"}), false},
        {QStringLiteral("home.example"), at({"192.168.1.1"}), false},
        {QStringLiteral("shared.example"), at({"100.64.0.1"}), false},
        {QStringLiteral("metadata.example"), at({"169.254.169.254"}), false},
        {QStringLiteral("unique.example"), at({"fd00::1"}), false},
        {QStringLiteral("mapped.example"), at({"::ffff:10.0.0.5"}), false},
        {QStringLiteral("split.example"), {publicAddress(), QHostAddress(QStringLiteral("192.168.1.1"))}, false},
        {QStringLiteral("nowhere.example"), {}, false},
        {QStringLiteral("127.0.0.1"), {}, false},
    };
}

NameTable addressTable()
{
    NameTable table;
    for (const AddressCase &entry : addressCases()) {
        // Nothing is lost by leaving these out, as the resolver answers a missing name with an
        // empty list too. Of the 13 cases, 11 enter the table.
        if (!entry.addresses.isEmpty())
            table.insert(entry.name, entry.addresses);
    }
    return table;
}

void allowLoopback(QNetworkAccessManager &manager, NameTable table)
{
    AddressPolicy::Options options;
    options.resolve = tableResolver(std::move(table));
    options.ownNetworkHosts = {QStringLiteral("127.0.0.1")};
    AddressPolicy::attach(&manager, std::make_shared<const AddressPolicy>(std::move(options)));
}

void routeToLoopback(QNetworkAccessManager &manager, NameTable table)
{
    AddressPolicy::Options options;
    options.resolve = tableResolver(std::move(table));
    options.route = [](const QHostAddress &) { return QHostAddress(QHostAddress::LocalHost); };
    AddressPolicy::attach(&manager, std::make_shared<const AddressPolicy>(std::move(options)));
}

} // namespace pelko::test
