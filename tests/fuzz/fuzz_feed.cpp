// A feed (RSS 2.0, RSS 1.0, Atom) and the home page that advertises it, as a site serves them.
#include "FuzzMain.h"

#include "search/Feeds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace pelko;
    static const QUrl base(QStringLiteral("https://site.example/blog/"));
    const QList<Feeds::Item> items = Feeds::parse(fuzz::bytes(data, size), base);
    for (const Feeds::Item &item : items) {
        if (item.title.isEmpty() || !item.url.scheme().startsWith(QLatin1String("http")))
            __builtin_trap(); // the reader promises titled items with web links only
    }
    const QString text = fuzz::text(data, size);
    (void)Feeds::feedLinks(text, base);
    (void)Feeds::parseDate(text.left(200));
    return 0;
}
