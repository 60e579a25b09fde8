/*
 * Checks that parsing a feed with a document type and entities frees all the memory libxml2 took
 * for it. A counter object swaps libxml2's allocation functions for ones that record each live
 * block in a static map, and puts the former ones back when it goes. Each case parses inside the
 * counter's scope, clears libxml2's stored error, and then reads how many blocks remain.
 */
#include "search/Feeds.h"

#include <libxml/globals.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlmemory.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <unordered_map>

using namespace pelko;

namespace {

// Every block libxml2 takes through its allocator while the counter is installed, until it
// gives it back. Blocks from before are freed as usual and not counted.
class LibxmlAllocations {
public:
    // The current functions must be saved before the new ones are installed, or the destructor
    // would have nothing to restore. The map is static, so it is emptied here of what an earlier
    // counter left; for the same reason two counters must not overlap.
    LibxmlAllocations()
    {
        xmlMemGet(&m_free, &m_malloc, &m_realloc, &m_strdup);
        s_live.clear();
        xmlMemSetup(countedFree, countedMalloc, countedRealloc, countedStrdup);
    }
    ~LibxmlAllocations() { xmlMemSetup(m_free, m_malloc, m_realloc, m_strdup); }

    static std::size_t liveBlocks() { return s_live.size(); }
    static std::size_t liveBytes()
    {
        std::size_t bytes = 0;
        for (const auto &[block, size] : s_live)
            bytes += size;
        return bytes;
    }

private:
    static void *countedMalloc(std::size_t size)
    {
        void *block = std::malloc(size);
        if (block)
            s_live[block] = size;
        return block;
    }
    // The old entry is erased before the new one is stored, because realloc may return the same
    // address. A block from before the counter stays uncounted when it grows, while a null old
    // pointer acts as malloc and is counted. On failure the old block is still valid, so its entry
    // stays.
    static void *countedRealloc(void *old, std::size_t size)
    {
        void *block = std::realloc(old, size);
        if (block) {
            const bool ours = old && s_live.erase(old) > 0;
            if (ours || !old)
                s_live[block] = size;
        }
        return block;
    }
    static void countedFree(void *block)
    {
        s_live.erase(block);
        std::free(block);
    }
    // Takes its memory through countedMalloc so that the copy is counted too; the extra byte is
    // for the closing zero.
    static char *countedStrdup(const char *text)
    {
        const std::size_t size = std::strlen(text) + 1;
        auto *copy = static_cast<char *>(countedMalloc(size));
        if (copy)
            std::memcpy(copy, text, size);
        return copy;
    }

    // Static because libxml2 calls plain function pointers, which carry no object to keep the map
    // in.
    static inline std::unordered_map<void *, std::size_t> s_live;
    xmlFreeFunc m_free = nullptr;
    xmlMallocFunc m_malloc = nullptr;
    xmlReallocFunc m_realloc = nullptr;
    xmlStrdupFunc m_strdup = nullptr;
};

} // namespace

// Whatever a feed declares, reading it leaves nothing of libxml2's behind.
TEST(FeedMemory, NothingIsLeftAfterReadingAFeedThatDeclaresEntities)
{
    // Each document holds this sound item, so the check for a non-empty result shows that parsing
    // really got as far as the items.
    const QByteArray item = "<item><title>A &amp; B</title><link>https://e.com/1</link></item>";
    const struct {
        const char *what;
        QByteArray document;
    } cases[] = {
        {"no declaration", "<rss><channel>" + item + "</channel></rss>"},
        {"an entity", "<!DOCTYPE r [<!ENTITY a \"b\">]><rss><channel>" + item + "</channel></rss>"},
        {"a large entity used in a title",
         "<!DOCTYPE rss [<!ENTITY big \"" + QByteArray(100'000, 'x') +
             "\"><!ELEMENT rss ANY>"
             "<!ATTLIST rss version CDATA #IMPLIED>]><rss version=\"2.0\"><channel>"
             "<item><title>&big;</title><link>https://e.com/2</link></item>" +
             item + "</channel></rss>"},
        {"an external entity and a broken tail",
         "<?xml version=\"1.0\"?><!DOCTYPE rss SYSTEM \"rss.dtd\" [<!ENTITY % p \"q\"><!ENTITY e SYSTEM \"x\">]>"
         "<rss><channel>" +
             item + "<item><title>&e;</title><link>https://e.com/3"},
    };
    Feeds::parse(cases[0].document); // libxml2's own one-time set-up happens outside the count
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t blocks = 0;
        std::size_t bytes = 0;
        {
            LibxmlAllocations counter;
            const auto items = Feeds::parse(c.document);
            EXPECT_FALSE(items.isEmpty());
            xmlResetLastError(); // the last parse error is kept per thread until the next one
            // Read while the counter is still installed, and kept outside its scope so that the
            // check runs once the former functions are back.
            blocks = LibxmlAllocations::liveBlocks();
            bytes = LibxmlAllocations::liveBytes();
        }
        EXPECT_EQ(blocks, 0u) << bytes << " bytes left";
    }
}
