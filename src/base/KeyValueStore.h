#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonValue>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace pelko::base {

// A persistent store of typed values under string keys: the home of the settings.
//
// A value keeps its kind across a restart: an integer stays an integer, a boolean a boolean,
// bytes stay bytes, a date a date, a list a list and a map a map. Readers ask for the kind they
// expect and get nothing when the stored value is of another kind.
//
// Accepted kinds (what `value` gives back for each):
//   integers of any width  -> qint64        booleans          -> bool
//   floating point         -> double        strings           -> QString
//   QByteArray             -> QByteArray    QDateTime         -> QDateTime (UTC, milliseconds kept)
//   QStringList, QVariantList -> QVariantList of the above
//   QVariantMap, QVariantHash -> QVariantMap of the above
// Writing an invalid QVariant removes the key. Writing a value of another kind is refused
// (logged, the key is left as it was).
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // The stored value in its canonical kind, or an invalid QVariant when the key is absent.
    QVariant value(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    bool contains(const QString &key) const;
    QStringList keys() const;

    // Typed reads: nothing when the key is absent or holds another kind.
    std::optional<qint64> integer(const QString &key) const;
    std::optional<bool> boolean(const QString &key) const;
    std::optional<double> number(const QString &key) const; // an integer or a floating-point value
    std::optional<QString> string(const QString &key) const;
    std::optional<QStringList> stringList(const QString &key) const; // only a list made of strings
    std::optional<QVariantList> list(const QString &key) const;
    std::optional<QVariantMap> dictionary(const QString &key) const;
    std::optional<QByteArray> data(const QString &key) const;
    std::optional<QDateTime> date(const QString &key) const;

    // The lenient boolean read: a boolean as it is, a number when non-zero, the strings
    // "true"/"yes" (any case) or a non-zero integer text as true; anything else, or nothing, false.
    bool boolValue(const QString &key) const;

    // Makes pending writes durable (no-op for stores that write at once).
    virtual void sync() {}

    // The tagged JSON form a value is kept in, shared by the implementations. Exposed for tests.
    static std::optional<QJsonValue> encode(const QVariant &value);
    static QVariant decode(const QJsonValue &tagged);

protected:
    // Raw access to the tagged form: `read` gives nothing when the key is absent.
    virtual std::optional<QJsonValue> read(const QString &key) const = 0;
    virtual void write(const QString &key, const QJsonValue &tagged) = 0;
    virtual void erase(const QString &key) = 0;
    virtual QStringList storedKeys() const = 0;
};

// The settings file on disk (INI through QSettings); by default Paths::settingsFile().
// Each value is kept as one line of compact tagged JSON.
class IniKeyValueStore final : public KeyValueStore {
public:
    IniKeyValueStore();
    explicit IniKeyValueStore(const QString &filePath);

    QString filePath() const;
    void sync() override;

protected:
    std::optional<QJsonValue> read(const QString &key) const override;
    void write(const QString &key, const QJsonValue &tagged) override;
    void erase(const QString &key) override;
    QStringList storedKeys() const override;

private:
    std::unique_ptr<QSettings> m_settings;
};

// A store that lives in memory only, for tests; values go through the same tagged form, so
// they come back exactly as they would from the file.
class MemoryKeyValueStore final : public KeyValueStore {
public:
    // How many writes (including removals) reached the store, per key.
    int writeCount(const QString &key) const { return m_writes.value(key); }
    int totalWrites() const;

protected:
    std::optional<QJsonValue> read(const QString &key) const override;
    void write(const QString &key, const QJsonValue &tagged) override;
    void erase(const QString &key) override;
    QStringList storedKeys() const override;

private:
    QHash<QString, QJsonValue> m_values;
    QHash<QString, int> m_writes;
};

} // namespace pelko::base
