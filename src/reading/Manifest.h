#pragma once

#include "reading/AccessGate.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace pelko {

// A project's dependency file (its manifest): the relative name under which it was found and
// its text, possibly narrowed to its [versions] section, cut to 12,000 characters.
//
// Files are read only when they are regular files whose real path stays inside the project
// folder (a link out of the folder is refused), that the access gate lets be read (neither the
// folder nor the file's real path is a closed folder or inside one) and that are no bigger than
// kMaxFileSize; the text must be valid UTF-8. CR LF and lone CR line ends read as LF.
struct Manifest {
    QString name;
    QString content;

    friend bool operator==(const Manifest &, const Manifest &) = default;

    static constexpr int kMaxContentLength = 12'000; // characters
    static constexpr int kMaxNames = 80;
    static constexpr qint64 kMaxFileSize = 1 << 20; // bytes

    // The manifest file names, in the order they are tried.
    static const QStringList &fileNames();

    // The first manifest found in `folder`, or nothing. Never writes anything.
    static std::optional<Manifest> read(const QString &folder, const AccessGate &gate = {});

    // The first manifest file of `folder` with its whole text (not narrowed, not cut), or
    // nothing; the same file read() would take.
    struct Found {
        QString name;
        QString text;
    };
    static std::optional<Found> find(const QString &folder, const AccessGate &gate = {});

    // The text of the file `name` inside `folder`, under the reading rules above, or nothing.
    static std::optional<QString> readText(const QString &folder, const QString &name, const AccessGate &gate = {});

    // The dependency names the manifest declares: at most 80, first seen first, no repeats.
    QStringList dependencyNames() const;
    // How many dependencies it declares.
    int dependencyCount() const;

    // The non-blank lines of the section headed exactly "[<section>]" (a later header ends it,
    // a repeated header reopens it), joined by line feeds; nothing when no line was kept.
    static std::optional<QString> section(const QString &section, const QString &text);
    // Whether one line declares a dependency (for the count).
    static bool declaresDependency(const QString &line);

    // The non-empty pieces of a text between line feeds.
    static QStringList lines(const QString &text);
};

} // namespace pelko
