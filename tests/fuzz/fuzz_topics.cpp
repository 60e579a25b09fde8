// topics.json as read at start and after another program changed it: whatever the bytes, the
// decoder gives topics or an error, and topics it gives survive being written and read again.
#include "FuzzMain.h"

#include "model/file/TopicFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace pelko;
    const Decoded<QList<Topic>> decoded = TopicFile::decode(fuzz::bytes(data, size));
    if (!decoded)
        return 0;
    const Decoded<QList<Topic>> again = TopicFile::decode(TopicFile::encode(*decoded));
    if (!again || *again != *decoded)
        std::abort(); // what was read is not what is written back
    return 0;
}
