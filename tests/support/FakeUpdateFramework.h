#pragma once

#include "base/UpdateFramework.h"

#include <QList>

#include <optional>

namespace pelko::test {

// An update framework driven by the test: it records what the driver answers and lets the test
// play the framework's steps on the driver it was given.
class FakeUpdateFramework final : public base::UpdateFramework {
public:
    struct Record {
        QList<base::UpdateChoice> choices; // replies, in the order they came
        int acknowledgements = 0;
        int checks = 0;
        bool hasFeed = true; // the build names a feed
        bool started = false;
        std::optional<bool> automatic; // the last value written
    };

    // `record` outlives the framework (the driver owns the framework and may drop it first).
    explicit FakeUpdateFramework(Record &record, std::optional<QString> startError = std::nullopt)
        : m_record(record), m_startError(std::move(startError))
    {}

    base::UpdateUserDriver &driver() const { return *m_driver; }

    // A reply that records the choice it was given.
    base::UpdateUserDriver::Reply reply() const
    {
        return [record = &m_record](base::UpdateChoice choice) { record->choices << choice; };
    }
    base::UpdateUserDriver::Acknowledgement acknowledgement() const
    {
        return [record = &m_record] { ++record->acknowledgements; };
    }

    void setDriver(base::UpdateUserDriver &driver) override { m_driver = &driver; }
    std::optional<QString> start() override
    {
        m_record.started = true;
        return m_startError;
    }
    bool hasFeed() const override { return m_record.hasFeed; }
    void checkForUpdates() override { ++m_record.checks; }
    bool automaticallyDownloads() const override { return m_record.automatic.value_or(false); }
    void setAutomaticallyDownloads(bool on) override { m_record.automatic = on; }
    bool installsInPlace() const override { return m_installsInPlace; }
    void setInstallsInPlace(bool in) { m_installsInPlace = in; }

private:
    Record &m_record;
    std::optional<QString> m_startError;
    base::UpdateUserDriver *m_driver = nullptr;
    bool m_installsInPlace = true;
};

} // namespace pelko::test
