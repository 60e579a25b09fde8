#pragma once

#include "model/Topic.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace pelko {

class Preferences;

// What a search tells the person through desktop notifications. The application gives the
// desktop implementation; the search engine only asks and awaits each request.
class SearchNotifier {
public:
    virtual ~SearchNotifier() = default;

    // Asked once at the start of every search: whether notifications may be shown. The answer
    // changes nothing in the run, which goes on either way.
    virtual QCoro::Task<bool> requestAuthorization() { co_return true; }

    // The failure notice ("Je n’ai pas pu fouiller" and `message`), shown only while the
    // application is not in front.
    virtual QCoro::Task<void> notifyFailure(QString message) = 0;
    // The end-of-search notice for the topics a search or a study made, as the settings'
    // notification mode says.
    virtual QCoro::Task<void> notifyResults(QList<Topic> topics, const Preferences &preferences) = 0;
};

} // namespace pelko
