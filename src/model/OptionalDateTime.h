#pragma once

#include <QDateTime>

#include <optional>

namespace pelko {

// A date that may be absent, in the room of the date alone: a topic holds several such dates and
// the topic list every topic at once. Absent is the null date, so a null date given to it reads back
// as absent (the topic file holds no null date). Reads like a std::optional<QDateTime>.
class OptionalDateTime {
public:
    OptionalDateTime() = default;
    OptionalDateTime(std::nullopt_t) {}
    OptionalDateTime(const QDateTime &date) : m_date(date) {}
    OptionalDateTime(const std::optional<QDateTime> &date)
    {
        if (date)
            m_date = *date;
    }

    bool has_value() const { return !m_date.isNull(); }
    explicit operator bool() const { return has_value(); }
    void reset() { m_date = QDateTime(); }
    // The date; only when there is one.
    const QDateTime &value() const { return m_date; }
    const QDateTime &operator*() const { return m_date; }
    const QDateTime *operator->() const { return &m_date; }
    QDateTime value_or(const QDateTime &fallback) const { return has_value() ? m_date : fallback; }
    operator std::optional<QDateTime>() const { return has_value() ? std::optional(m_date) : std::nullopt; }

    bool operator==(const OptionalDateTime &other) const
    {
        return has_value() == other.has_value() && (!has_value() || m_date == other.m_date);
    }
    bool operator==(const std::optional<QDateTime> &other) const { return *this == OptionalDateTime(other); }
    bool operator==(std::nullopt_t) const { return !has_value(); }
    bool operator==(const QDateTime &other) const { return has_value() && m_date == other; }
    // As a std::optional orders: an absent date comes before every date.
    bool operator<(const QDateTime &other) const { return !has_value() || m_date < other; }
    bool operator>(const QDateTime &other) const { return has_value() && m_date > other; }
    bool operator<=(const QDateTime &other) const { return !has_value() || m_date <= other; }
    bool operator>=(const QDateTime &other) const { return has_value() && m_date >= other; }

private:
    QDateTime m_date; // null when absent
};

} // namespace pelko
