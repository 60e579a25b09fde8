// What the share helper is handed and what it hands on: its command line, and the item files
// the application reads from the shared inbox.
#include "FuzzMain.h"

#include "model/Json.h"
#include "model/ShareInbox.h"
#include "share/ShareRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace pelko;
    const QByteArray bytes = fuzz::bytes(data, size);
    if (const Decoded<QJsonValue> value = json::parse(bytes)) {
        if (const Decoded<ShareInbox::Item> item = ShareInbox::Item::fromJson(*value)) {
            const Decoded<ShareInbox::Item> again = ShareInbox::Item::fromJson(item->toJson());
            if (!again || *again != *item)
                __builtin_trap(); // an item does not survive its own file
        }
    }
    QStringList arguments;
    for (const QByteArray &part : bytes.split('\0'))
        arguments.append(QString::fromUtf8(part));
    (void)share::ShareCommandLine::parse(arguments);
    return 0;
}
