#include "reading/Manifest.h"

#include "reading/Blanks.h"
#include "reading/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <algorithm>

#include <sys/stat.h>

namespace pelko {

namespace {

const char *const kSections[] = {"dependencies", "devDependencies", "peerDependencies"};

const QStringList &excludedWords()
{
    static const QStringList words = {"implementation", "api", "dependencies", "plugins", "id",
                                      "require",        "gem", "pod"};
    return words;
}

// The first `limit` characters (grapheme clusters) of `text`.
QString firstCharacters(const QString &text, int limit)
{
    if (text.size() <= limit)
        return text; // never more characters than code units
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    qsizetype position = 0;
    while (count < limit) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            return text;
        position = next;
        ++count;
    }
    return text.left(position);
}

std::optional<QJsonObject> jsonObject(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

bool isRegularFile(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

const QStringList &Manifest::fileNames()
{
    static const QStringList names = {
        "gradle/libs.versions.toml",
        "package.json",
        "pyproject.toml",
        "requirements.txt",
        "Cargo.toml",
        "Package.swift",
        "pubspec.yaml",
        "go.mod",
        "Gemfile",
        "Podfile",
        "app/build.gradle.kts",
        "build.gradle.kts",
        "build.gradle",
    };
    return names;
}

std::optional<QString> Manifest::readText(const QString &folder, const QString &name, const AccessGate &gate)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty() || !gate.mayRead(root))
        return std::nullopt;
    const QString real = QFileInfo(QDir(folder).filePath(name)).canonicalFilePath();
    if (real.isEmpty() || !real.startsWith(root == QLatin1String("/") ? root : root + QLatin1Char('/')))
        return std::nullopt;
    if (!gate.mayRead(real))
        return std::nullopt;
    if (!isRegularFile(real))
        return std::nullopt;
    std::optional<QString> text = readUtf8File(real, kMaxFileSize);
    if (!text)
        return std::nullopt;
    text->replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text->replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::optional<Manifest::Found> Manifest::find(const QString &folder, const AccessGate &gate)
{
    for (const QString &name : fileNames()) {
        if (auto text = readText(folder, name, gate))
            return Found{name, *text};
    }
    return std::nullopt;
}

std::optional<Manifest> Manifest::read(const QString &folder, const AccessGate &gate)
{
    auto found = find(folder, gate);
    if (!found)
        return std::nullopt;
    QString text = found->text;
    if (found->name.endsWith(QLatin1String(".toml"))) {
        if (auto versions = section(QStringLiteral("versions"), text))
            text = *versions;
    }
    return Manifest{found->name, firstCharacters(text, kMaxContentLength)};
}

QStringList Manifest::lines(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

std::optional<QString> Manifest::section(const QString &name, const QString &text)
{
    const QString header = QLatin1Char('[') + name + QLatin1Char(']');
    QStringList kept;
    bool inside = false;
    for (const QString &line : lines(text)) {
        if (line.startsWith(QLatin1Char('['))) {
            inside = line == header;
            continue;
        }
        if (inside && !trimmedBlanks(line).isEmpty())
            kept.append(line);
    }
    if (kept.isEmpty())
        return std::nullopt;
    return kept.join(QLatin1Char('\n'));
}

QStringList Manifest::dependencyNames() const
{
    QStringList names;
    bool fromJson = false;
    if (name.endsWith(QLatin1String(".json"))) {
        if (const auto object = jsonObject(content)) {
            fromJson = true;
            for (const char *key : kSections) {
                const QJsonValue value = object->value(QLatin1String(key));
                if (!value.isObject())
                    continue;
                QStringList keys = value.toObject().keys();
                std::sort(keys.begin(), keys.end());
                names += keys;
            }
        }
    }
    if (!fromJson) {
        static const QString separators = QStringLiteral("=:<>~^! ");
        static const QString nameEdges = QStringLiteral("\"'(),");
        for (const QString &line : lines(content)) {
            const QString t = trimmedBlanks(line);
            if (t.isEmpty() || t.startsWith(QLatin1Char('#')) || t.startsWith(QLatin1String("//")) ||
                t.startsWith(QLatin1Char('[')) || t.startsWith(QLatin1Char('{')) || t.startsWith(QLatin1Char('}')))
                continue;
            QString token;
            {
                qsizetype i = 0;
                while (i < t.size() && separators.contains(t[i]))
                    ++i;
                qsizetype j = i;
                while (j < t.size() && !separators.contains(t[j]))
                    ++j;
                token = t.mid(i, j - i);
            }
            const QStringList quoted = t.split(QLatin1Char('"'), Qt::SkipEmptyParts);
            QString candidate =
                quoted.size() >= 2 && (token.contains(QLatin1Char('(')) || token.isEmpty()) ? quoted[1] : token;
            qsizetype start = 0;
            qsizetype end = candidate.size();
            while (start < end && nameEdges.contains(candidate[start]))
                ++start;
            while (end > start && nameEdges.contains(candidate[end - 1]))
                --end;
            candidate = candidate.mid(start, end - start);
            if (candidate.size() >= 2 && candidate.size() < 80 && !excludedWords().contains(candidate))
                names.append(candidate);
        }
    }
    QStringList unique;
    QSet<QString> seen;
    for (const QString &n : std::as_const(names)) {
        if (seen.contains(n))
            continue;
        seen.insert(n);
        unique.append(n);
        if (unique.size() == kMaxNames)
            break;
    }
    return unique;
}

int Manifest::dependencyCount() const
{
    if (name.endsWith(QLatin1String(".json"))) {
        if (const auto object = jsonObject(content)) {
            int count = 0;
            for (const char *key : kSections) {
                const QJsonValue value = object->value(QLatin1String(key));
                if (value.isObject())
                    count += int(value.toObject().size());
            }
            return count;
        }
    }
    int count = 0;
    for (const QString &line : lines(content)) {
        if (declaresDependency(line))
            ++count;
    }
    return count;
}

bool Manifest::declaresDependency(const QString &line)
{
    const QString t = trimmedBlanks(line);
    if (t.isEmpty() || t.startsWith(QLatin1Char('#')) || t.startsWith(QLatin1String("//")) ||
        t.startsWith(QLatin1Char('[')) || t.startsWith(QLatin1Char('{')) || t.startsWith(QLatin1Char('}')) ||
        t.endsWith(QLatin1Char('{')) || t.endsWith(QLatin1Char('[')))
        return false;
    return t.contains(QLatin1Char('=')) || t.contains(QLatin1Char(':')) || t.contains(QLatin1Char('"'));
}

} // namespace pelko
