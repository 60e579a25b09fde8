#pragma once

#include <xcb/xcb.h>
#include <xcb/xproto.h>

namespace pelko::platform {

// The X server's atom named `name` (a property's or a message's name), made if it does not exist
// yet unless `onlyIfExists`; XCB_ATOM_NONE when the server does not answer, or when it does not
// exist and only an existing one was asked for.
xcb_atom_t xAtom(xcb_connection_t *connection, const char *name, bool onlyIfExists = false);

} // namespace pelko::platform
