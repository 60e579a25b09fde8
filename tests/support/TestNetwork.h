#pragma once

#include "reading/AddressPolicy.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>

namespace pelko::test {

// Names and their addresses, as a test's resolver gives them; a name not in the table has none.
using NameTable = QHash<QString, QList<QHostAddress>>;

// A resolver that answers from `table` and never asks the network. It counts the look-ups in
// `*lookups` when given.
AddressPolicy::Resolver tableResolver(NameTable table, int *lookups = nullptr);

// Lets the reads through `manager` reach the loopback test servers (127.0.0.1 counts as a host
// on the person's own network the person allowed); names resolve through `table`, nothing
// reaches the network.
void allowLoopback(QNetworkAccessManager &manager, NameTable table = {});

// Makes `manager` read as if on the internet: names resolve through `table`, the address checks
// are the real ones, and every connection to a checked address goes to 127.0.0.1 instead (the
// port of the link kept), so one loopback server stands for every public site and nothing
// reaches the network even when a check is missing.
void routeToLoopback(QNetworkAccessManager &manager, NameTable table);

// A host name and what it resolves to, for the tables of addresses every reading road is tried
// with: only the names on public addresses may be read.
struct AddressCase {
    QString name;
    QList<QHostAddress> addresses;
    bool readable = false;
};

// Names on a public address, on loopback (IPv4 and IPv6), on private ranges (10.0.0.5,
// 172.16.3.4, 192.168.1.1, the carrier-grade 100.64.0.1), on the cloud metadata address
// 169.254.169.254, on a unique-local address (fd00::1), on an IPv4-mapped private address, a name
// with one public and one private address, a name with no address, and the literal 127.0.0.1.
QList<AddressCase> addressCases();
// The names of addressCases() with their addresses, for routeToLoopback.
NameTable addressTable();
// The public address the readable names resolve to.
QHostAddress publicAddress();

// A network access manager that reaches the loopback test servers (see allowLoopback).
class LoopbackNetwork : public QNetworkAccessManager {
public:
    explicit LoopbackNetwork(NameTable table = {}, QObject *parent = nullptr) : QNetworkAccessManager(parent)
    {
        allowLoopback(*this, std::move(table));
    }
};

} // namespace pelko::test
