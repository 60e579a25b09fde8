#include "model/file/TopicStartRead.h"

#include "model/file/TopicFileScan.h"

#include <chrono>

namespace pelko {

TopicStartRead::TopicStartRead(const QString &filePath, const Clock &clock, WhileScanned whileScanned)
    : m_filePath(filePath)
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch(clock.now().toSecsSinceEpoch(), Qt::UTC);
    m_result = std::async(std::launch::async, [filePath, at, this, whileScanned = std::move(whileScanned)] {
        return read(filePath, at, &m_givenUp, whileScanned);
    });
}

TopicStartRead::~TopicStartRead()
{
    giveUp();
    if (m_result.valid())
        m_result.wait();
}

bool TopicStartRead::isDone() const
{
    return !m_result.valid() || m_result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void TopicStartRead::giveUp()
{
    m_givenUp = true;
}

TopicStartRead::Result TopicStartRead::take()
{
    if (!m_result.valid())
        return {};
    Result result = m_result.get();
    return m_givenUp ? Result{} : std::move(result);
}

TopicStartRead::Result TopicStartRead::readNow(const QString &filePath, const QDateTime &at)
{
    return read(filePath, at, nullptr);
}

TopicStartRead::Result TopicStartRead::read(const QString &filePath, const QDateTime &at,
                                            const std::atomic<bool> *givenUp, const WhileScanned &whileScanned)
{
    Result result;
    result.record = TopicStartRecord::read(filePath);
    if (result.record || (givenUp && *givenUp))
        return result;
    // A large file no record answers for (another program wrote or copied it): its first screens
    // are found by a scan, and the record is written once the whole file is in.
    result.scanned = true;
    result.record = TopicFileScan::read(filePath, at, whileScanned);
    return result;
}

} // namespace pelko
