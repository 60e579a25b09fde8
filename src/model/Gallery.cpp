/*
 * Maps a gallery to its translated title; the switch has no default, so compilers can warn when a
 * new enumerator lacks a case.
 */
#include "model/Gallery.h"

#include <QCoreApplication>

namespace pelko {

QString galleryTitle(Gallery gallery)
{
    switch (gallery) {
    case Gallery::stack: return QCoreApplication::translate("Gallery", "Ta stack");
    case Gallery::suggestion: return QCoreApplication::translate("Gallery", "Suggestion");
    case Gallery::list: return QCoreApplication::translate("Gallery", "Ta liste");
    case Gallery::surface: return QCoreApplication::translate("Gallery", "En surface");
    }
    return {};
}

} // namespace pelko
