/*
 * Each call costs a blocking round trip to the X server, as no atom is cached here.
 */
#include "platform/XAtom.h"

#include <cstdlib>
#include <cstring>

namespace pelko::platform {

xcb_atom_t xAtom(xcb_connection_t *connection, const char *name, bool onlyIfExists)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, onlyIfExists ? 1 : 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // xcb leaves the reply to its caller; free() accepts null.
    std::free(reply);
    return atom;
}

} // namespace pelko::platform
