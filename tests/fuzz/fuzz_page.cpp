// A web page as the page reader reads it: title, description, body text and the excerpt near
// what the caller looks for.
#include "FuzzMain.h"

#include "reading/PageReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace pelko;
    static const QUrl url(QStringLiteral("https://site.example/post/release-2.4"));
    const QString html = fuzz::text(data, size);
    const PageReader::Page page = PageReader::extract(html, url, ItemKind::article);
    if (page.readLevel == ReadLevel::none && !page.text.isEmpty())
        __builtin_trap(); // nothing read gives no text
    (void)PageReader::excerpt(page.text, html.left(120), PageReader::kExcerptLength);
    (void)PageReader::excerpt(PageReader::normalizeWhitespace(html), QStringLiteral("React 18.2.0 released"), 300);
    return 0;
}
